/*
 * The stop number must match the clip's last frame, 98.
 */
#include "actors/target_generic_death_DJ_519.h"

namespace longshot {

target_generic_death_DJ_519::target_generic_death_DJ_519() : StopOnFrames({98}) {}

}  // namespace longshot
