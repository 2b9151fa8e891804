/*
 * Holds the icon on frame 1 through StopOnFrames.
 */
#include "shell/symbols/ic_chestBucks_421.h"

namespace longshot {

ic_chestBucks_421::ic_chestBucks_421() : StopOnFrames({1}) {}

}  // namespace longshot
