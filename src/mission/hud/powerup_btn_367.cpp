#include "mission/hud/powerup_btn_367.h"

namespace longshot {

powerup_btn_367::powerup_btn_367() {
    addFrameScript(0, &powerup_btn_367::frame1);
}

void powerup_btn_367::frame1() { stop(); }

}  // namespace longshot
