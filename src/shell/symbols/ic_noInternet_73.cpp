/*
 * Stays on frame 1, halted there by StopOnFrames.
 */
#include "shell/symbols/ic_noInternet_73.h"

namespace longshot {

ic_noInternet_73::ic_noInternet_73() : StopOnFrames({1}) {}

}  // namespace longshot
