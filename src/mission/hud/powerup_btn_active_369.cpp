/*
 * Has no stop before frame 33, so it plays up to there.
 */
#include "mission/hud/powerup_btn_active_369.h"

namespace longshot {

powerup_btn_active_369::powerup_btn_active_369() : StopOnFrames({33}) {}

}  // namespace longshot
