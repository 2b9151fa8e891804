/*
 * Halts on frame 1 and leaves any later change to callers.
 */
#include "shell/symbols/ic_purchaseBlock_151.h"

namespace longshot {

ic_purchaseBlock_151::ic_purchaseBlock_151() : StopOnFrames({1}) {}

}  // namespace longshot
