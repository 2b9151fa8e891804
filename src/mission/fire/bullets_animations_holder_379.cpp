/*
 * Leaves the stop on frame 1 to the StopOnFrames base.
 */
#include "mission/fire/bullets_animations_holder_379.h"

namespace longshot {

bullets_animations_holder_379::bullets_animations_holder_379() : StopOnFrames({1}) {}

}  // namespace longshot
