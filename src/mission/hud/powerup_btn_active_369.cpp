#include "mission/hud/powerup_btn_active_369.h"

namespace longshot {

powerup_btn_active_369::powerup_btn_active_369() {
    addFrameScript(32, &powerup_btn_active_369::frame33);
}

void powerup_btn_active_369::frame33() { stop(); }

}  // namespace longshot
