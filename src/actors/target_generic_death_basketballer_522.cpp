/*
 * Plays through once, and the base class holds frame 140.
 */
#include "actors/target_generic_death_basketballer_522.h"

namespace longshot {

target_generic_death_basketballer_522::target_generic_death_basketballer_522() : StopOnFrames({140}) {}

}  // namespace longshot
