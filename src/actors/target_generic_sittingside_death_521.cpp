/*
 * The seated body comes to rest on frame 70.
 */
#include "actors/target_generic_sittingside_death_521.h"

namespace longshot {

target_generic_sittingside_death_521::target_generic_sittingside_death_521() : StopOnFrames({70}) {}

}  // namespace longshot
