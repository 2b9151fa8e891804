/*
 * Frame 137 must stay the last one if the animation changes.
 */
#include "actors/target_generic_death_stand003_324.h"

namespace longshot {

target_generic_death_stand003_324::target_generic_death_stand003_324() : StopOnFrames({137}) {}

}  // namespace longshot
