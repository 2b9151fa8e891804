#include "mission/fire/bullets_animations_holder_379.h"

namespace longshot {

bullets_animations_holder_379::bullets_animations_holder_379() {
    addFrameScript(0, &bullets_animations_holder_379::frame1);
}

void bullets_animations_holder_379::frame1() {
    stop();
}

}  // namespace longshot
