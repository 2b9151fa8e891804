/*
 * Stops on frame 1 by way of the StopOnFrames base.
 */
#include "mission/fire/shoot_btn_376.h"

namespace longshot {

shoot_btn_376::shoot_btn_376() : StopOnFrames({1}) {}

}  // namespace longshot
