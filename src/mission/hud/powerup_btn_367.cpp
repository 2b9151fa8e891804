#include "mission/hud/powerup_btn_367.h"

namespace longshot {

powerup_btn_367::powerup_btn_367() : StopOnFrames({1}) {}

}  // namespace longshot
