#include "mission/fire/bullets_381.h"

namespace longshot {

bullets_381::bullets_381() {
    addFrameScript(0, &bullets_381::frame1);
}

void bullets_381::frame1() {
    stop();
}

}  // namespace longshot
