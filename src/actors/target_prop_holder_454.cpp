/*
 * Gives StopOnFrames frame 1, where the prop rests until moved.
 */
#include "actors/target_prop_holder_454.h"

namespace longshot {

target_prop_holder_454::target_prop_holder_454() : StopOnFrames({1}) {}

}  // namespace longshot
