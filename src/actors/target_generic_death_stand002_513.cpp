/*
 * Plays to frame 106 and rests there through StopOnFrames.
 */
#include "actors/target_generic_death_stand002_513.h"

namespace longshot {

target_generic_death_stand002_513::target_generic_death_stand002_513() : StopOnFrames({106}) {}

}  // namespace longshot
