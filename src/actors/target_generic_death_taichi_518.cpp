/*
 * Runs once to frame 169, where the base stops it.
 */
#include "actors/target_generic_death_taichi_518.h"

namespace longshot {

target_generic_death_taichi_518::target_generic_death_taichi_518() : StopOnFrames({169}) {}

}  // namespace longshot
