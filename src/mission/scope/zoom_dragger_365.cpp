#include "mission/scope/zoom_dragger_365.h"

namespace longshot {

zoom_dragger_365::zoom_dragger_365() {
    addFrameScript(0, &zoom_dragger_365::frame1);
}

void zoom_dragger_365::frame1() {
    stop();
}

}  // namespace longshot
