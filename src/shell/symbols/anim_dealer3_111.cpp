/*
 * Has StopOnFrames halt the timeline at frame 280, with no script here.
 */
#include "shell/symbols/anim_dealer3_111.h"

namespace longshot {

anim_dealer3_111::anim_dealer3_111() : StopOnFrames({280}) {}

}  // namespace longshot
