/*
 * Stops on frame 1, so nothing plays until a caller moves it.
 */
#include "shell/symbols/anim_flashfx_409.h"

namespace longshot {

anim_flashfx_409::anim_flashfx_409() : StopOnFrames({1}) {}

}  // namespace longshot
