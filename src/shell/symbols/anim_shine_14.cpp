/*
 * Halts on frame 1 through StopOnFrames, waiting for a caller to play it.
 */
#include "shell/symbols/anim_shine_14.h"

namespace longshot {

anim_shine_14::anim_shine_14() : StopOnFrames({1}) {}

}  // namespace longshot
