/*
 * Halts on frame 1, so other frames appear when a caller asks.
 */
#include "shell/symbols/ic_warningTriangle_87.h"

namespace longshot {

ic_warningTriangle_87::ic_warningTriangle_87() : StopOnFrames({1}) {}

}  // namespace longshot
