/*
 * Halts at frame 74 through StopOnFrames and exposes the weapon_holder child.
 */
#include "shell/symbols/anim_wpnholder_drop_515.h"

namespace longshot {

anim_wpnholder_drop_515::anim_wpnholder_drop_515() : StopOnFrames({74}) {}

}  // namespace longshot
