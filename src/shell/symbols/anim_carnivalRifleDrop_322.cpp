/*
 * Plays to frame 63 and stops there through StopOnFrames.
 */
#include "shell/symbols/anim_carnivalRifleDrop_322.h"

namespace longshot {

anim_carnivalRifleDrop_322::anim_carnivalRifleDrop_322() : StopOnFrames({63}) {}

}  // namespace longshot
