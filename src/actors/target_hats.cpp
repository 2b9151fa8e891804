/*
 * Passes frame 1 to StopOnFrames, so the clip rests there until moved.
 */
#include "actors/target_hats.h"

namespace longshot {

target_hats::target_hats() : StopOnFrames({1}) {}

}  // namespace longshot
