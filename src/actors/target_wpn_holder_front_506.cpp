/*
 * Has StopOnFrames halt both frames, so only a jump switches between them.
 */
#include "actors/target_wpn_holder_front_506.h"

namespace longshot {

target_wpn_holder_front_506::target_wpn_holder_front_506() : StopOnFrames({1, 2}) {}

}  // namespace longshot
