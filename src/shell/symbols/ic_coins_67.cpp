/*
 * Stops its own timeline on frame 1; shine is a separate child clip.
 */
#include "shell/symbols/ic_coins_67.h"

namespace longshot {

ic_coins_67::ic_coins_67() : StopOnFrames({1}) {}

}  // namespace longshot
