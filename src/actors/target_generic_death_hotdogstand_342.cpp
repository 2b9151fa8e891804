/*
 * Needs no script of its own beyond the stop at 195.
 */
#include "actors/target_generic_death_hotdogstand_342.h"

namespace longshot {

target_generic_death_hotdogstand_342::target_generic_death_hotdogstand_342() : StopOnFrames({195}) {}

}  // namespace longshot
