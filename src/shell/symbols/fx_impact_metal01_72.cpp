/*
 * Plays through to frame 51, where StopOnFrames halts it.
 */
#include "shell/symbols/fx_impact_metal01_72.h"

namespace longshot {

fx_impact_metal01_72::fx_impact_metal01_72() : StopOnFrames({51}) {}

}  // namespace longshot
