/*
 * Stops on frame 1, the frame that stands for zero points.
 */
#include "mission/hud/healthbar_mission_mc.h"

namespace longshot {

healthbar_mission_mc::healthbar_mission_mc() : StopOnFrames({1}) {}

}  // namespace longshot
