#include "scenes/fadeout_mission_mc.h"

namespace longshot {

fadeout_mission_mc::fadeout_mission_mc() {
    addFrameScript(0, &fadeout_mission_mc::frame1, 25, &fadeout_mission_mc::frameLast);
}

void fadeout_mission_mc::frame1() { stop(); }

void fadeout_mission_mc::frameLast() { stop(); }

}  // namespace longshot
