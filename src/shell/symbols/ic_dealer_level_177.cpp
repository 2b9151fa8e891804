/*
 * Stops on frame 1, so a caller must choose the level's frame.
 */
#include "shell/symbols/ic_dealer_level_177.h"

namespace longshot {

ic_dealer_level_177::ic_dealer_level_177() : StopOnFrames({1}) {}

}  // namespace longshot
