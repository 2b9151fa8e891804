/*
 * Leaves the stop on frame 154 to StopOnFrames.
 */
#include "actors/target_instagram_death_627.h"

namespace longshot {

target_instagram_death_627::target_instagram_death_627() : StopOnFrames({154}) {}

}  // namespace longshot
