/*
 * Halts at both ends of the slide, frames 1 and 15.
 */
#include "shell/symbols/btn_toggle_18.h"

namespace longshot {

btn_toggle_18::btn_toggle_18() : StopOnFrames({1, 15}) {}

}  // namespace longshot
