/*
 * The base class gets 132, this clip's last frame.
 */
#include "actors/target_generic_death_stand001_329.h"

namespace longshot {

target_generic_death_stand001_329::target_generic_death_stand001_329() : StopOnFrames({132}) {}

}  // namespace longshot
