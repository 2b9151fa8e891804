/*
 * Passes StopOnFrames the one frame to stop on, frame 1.
 */
#include "mission/fire/bullets_381.h"

namespace longshot {

bullets_381::bullets_381() : StopOnFrames({1}) {}

}  // namespace longshot
