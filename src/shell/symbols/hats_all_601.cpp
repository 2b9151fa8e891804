/*
 * Stops on frame 1, so the hats do not cycle by themselves.
 */
#include "shell/symbols/hats_all_601.h"

namespace longshot {

hats_all_601::hats_all_601() : StopOnFrames({1}) {}

}  // namespace longshot
