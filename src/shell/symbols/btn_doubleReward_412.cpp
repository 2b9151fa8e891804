/*
 * Keeps the button on frame 1 through StopOnFrames; clicks are not handled here.
 */
#include "shell/symbols/btn_doubleReward_412.h"

namespace longshot {

btn_doubleReward_412::btn_doubleReward_412() : StopOnFrames({1}) {}

}  // namespace longshot
