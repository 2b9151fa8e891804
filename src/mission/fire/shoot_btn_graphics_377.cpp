#include "mission/fire/shoot_btn_graphics_377.h"

namespace longshot {

shoot_btn_graphics_377::shoot_btn_graphics_377() {
    addFrameScript(0, &shoot_btn_graphics_377::frame1);
}

void shoot_btn_graphics_377::frame1() {
    stop();
}

}  // namespace longshot
