/*
 * Gives StopOnFrames the single stop frame 34 for the bullseye's animation.
 */
#include "mission/scope/indicator_bullseye_356.h"

namespace longshot {

indicator_bullseye_356::indicator_bullseye_356() : StopOnFrames({34}) {}

}  // namespace longshot
