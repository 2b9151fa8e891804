/*
 * Plays to frame 369 and stops there through StopOnFrames.
 */
#include "shell/symbols/anim_dealer2Presentation_110.h"

namespace longshot {

anim_dealer2Presentation_110::anim_dealer2Presentation_110() : StopOnFrames({369}) {}

}  // namespace longshot
