/*
 * Holds the icon on frame 1 by way of StopOnFrames.
 */
#include "shell/symbols/ic_energy_12.h"

namespace longshot {

ic_energy_12::ic_energy_12() : StopOnFrames({1}) {}

}  // namespace longshot
