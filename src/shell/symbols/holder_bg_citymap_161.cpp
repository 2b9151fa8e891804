/*
 * Stays on frame 1 unless a caller selects another background frame.
 */
#include "shell/symbols/holder_bg_citymap_161.h"

namespace longshot {

holder_bg_citymap_161::holder_bg_citymap_161() : StopOnFrames({1}) {}

}  // namespace longshot
