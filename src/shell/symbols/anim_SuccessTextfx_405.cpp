/*
 * Plays to frame 67 and stops there through StopOnFrames.
 */
#include "shell/symbols/anim_SuccessTextfx_405.h"

namespace longshot {

anim_SuccessTextfx_405::anim_SuccessTextfx_405() : StopOnFrames({67}) {}

}  // namespace longshot
