/*
 * Halts on frame 1 through StopOnFrames until a caller moves it.
 */
#include "shell/symbols/hardMission_mc_182.h"

namespace longshot {

hardMission_mc_182::hardMission_mc_182() : StopOnFrames({1}) {}

}  // namespace longshot
