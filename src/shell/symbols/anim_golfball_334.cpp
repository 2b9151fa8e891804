/*
 * Gives StopOnFrames two halts, so one play from frame 2 ends at 80.
 */
#include "shell/symbols/anim_golfball_334.h"

namespace longshot {

anim_golfball_334::anim_golfball_334() : StopOnFrames({1, 80}) {}

}  // namespace longshot
