/*
 * Stops on frame 1, since progress must not advance by mere playback.
 */
#include "shell/symbols/bar_preloader_3.h"

namespace longshot {

bar_preloader_3::bar_preloader_3() : StopOnFrames({1}) {}

}  // namespace longshot
