#include "mission/scope/Di.h"

namespace longshot {

Di::Di() {
    addFrameScript(0, &Di::frame1);
}

void Di::frame1() {
    stop();
}

}  // namespace longshot
