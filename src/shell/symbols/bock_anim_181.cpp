/*
 * Plays frames 1 to 9, then StopOnFrames halts it.
 */
#include "shell/symbols/bock_anim_181.h"

namespace longshot {

bock_anim_181::bock_anim_181() : StopOnFrames({9}) {}

}  // namespace longshot
