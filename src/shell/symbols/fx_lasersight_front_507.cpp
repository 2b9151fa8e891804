/*
 * Plays through to frame 33, where StopOnFrames halts it.
 */
#include "shell/symbols/fx_lasersight_front_507.h"

namespace longshot {

fx_lasersight_front_507::fx_lasersight_front_507() : StopOnFrames({33}) {}

}  // namespace longshot
