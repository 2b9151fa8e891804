#include "mission/fire/shoot_btn_376.h"

namespace longshot {

shoot_btn_376::shoot_btn_376() {
    addFrameScript(0, &shoot_btn_376::frame1);
}

void shoot_btn_376::frame1() {
    stop();
}

}  // namespace longshot
