/*
 * The body stays on frame 193 instead of looping.
 */
#include "actors/target_generic_death_juggler_514.h"

namespace longshot {

target_generic_death_juggler_514::target_generic_death_juggler_514() : StopOnFrames({193}) {}

}  // namespace longshot
