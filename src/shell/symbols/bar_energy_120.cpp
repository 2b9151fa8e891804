/*
 * Halts on frame 1, leaving callers to pick the frame to show.
 */
#include "shell/symbols/bar_energy_120.h"

namespace longshot {

bar_energy_120::bar_energy_120() : StopOnFrames({1}) {}

}  // namespace longshot
