#include "mission/hud/healthbar_mission_mc.h"

namespace longshot {

healthbar_mission_mc::healthbar_mission_mc() {
    addFrameScript(0, &healthbar_mission_mc::frame1);
}

void healthbar_mission_mc::frame1() { stop(); }

}  // namespace longshot
