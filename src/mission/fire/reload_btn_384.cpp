/*
 * Stops on both frame 1 and frame 2, through StopOnFrames.
 */
#include "mission/fire/reload_btn_384.h"

namespace longshot {

reload_btn_384::reload_btn_384() : StopOnFrames({1, 2}) {}

}  // namespace longshot
