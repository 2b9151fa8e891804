/*
 * Rests on frame 1, so the bar moves when a caller does so.
 */
#include "shell/symbols/bar_health_373.h"

namespace longshot {

bar_health_373::bar_health_373() : StopOnFrames({1}) {}

}  // namespace longshot
