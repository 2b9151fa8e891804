/*
 * Plays to frame 152 and stops there through StopOnFrames.
 */
#include "shell/symbols/anim_MissionFail01_406.h"

namespace longshot {

anim_MissionFail01_406::anim_MissionFail01_406() : StopOnFrames({152}) {}

}  // namespace longshot
