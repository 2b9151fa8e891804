/*
 * Frame 107 is the end pose that StopOnFrames holds.
 */
#include "actors/target_generic_death_golfer_520.h"

namespace longshot {

target_generic_death_golfer_520::target_generic_death_golfer_520() : StopOnFrames({107}) {}

}  // namespace longshot
