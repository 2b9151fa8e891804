/*
 * Stops on frame 1, which it passes to StopOnFrames.
 */
#include "mission/scope/ScopeLine.h"

namespace longshot {

ScopeLine::ScopeLine() : StopOnFrames({1}) {}

}  // namespace longshot
