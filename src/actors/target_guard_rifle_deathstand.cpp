/*
 * Hands frame 110 to StopOnFrames, which does the stopping.
 */
#include "actors/target_guard_rifle_deathstand.h"

namespace longshot {

target_guard_rifle_deathstand::target_guard_rifle_deathstand() : StopOnFrames({110}) {}

}  // namespace longshot
