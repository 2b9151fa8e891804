/*
 * Halts the fade clip on frame 1 and again on frame 26.
 */
#include "scenes/fadeout_mission_mc.h"

namespace longshot {

fadeout_mission_mc::fadeout_mission_mc() : StopOnFrames({1, 26}) {}

}  // namespace longshot
