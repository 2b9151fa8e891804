/*
 * Holds the icon still on frame 1; StopOnFrames does the work.
 */
#include "shell/symbols/ic_chestPowerups_422.h"

namespace longshot {

ic_chestPowerups_422::ic_chestPowerups_422() : StopOnFrames({1}) {}

}  // namespace longshot
