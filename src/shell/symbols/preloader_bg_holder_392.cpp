/*
 * Hands its base class a single stop frame, 1.
 */
#include "shell/symbols/preloader_bg_holder_392.h"

namespace longshot {

preloader_bg_holder_392::preloader_bg_holder_392() : StopOnFrames({1}) {}

}  // namespace longshot
