/*
 * Stops at 72, so the fall is not repeated.
 */
#include "actors/target_generic_death_run001_524.h"

namespace longshot {

target_generic_death_run001_524::target_generic_death_run001_524() : StopOnFrames({72}) {}

}  // namespace longshot
