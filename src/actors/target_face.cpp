/*
 * Leaves all frame handling to StopOnFrames, giving it frame 1.
 */
#include "actors/target_face.h"

namespace longshot {

target_face::target_face() : StopOnFrames({1}) {}

}  // namespace longshot
