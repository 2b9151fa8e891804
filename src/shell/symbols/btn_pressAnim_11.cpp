/*
 * Halts at 1 and 5, so each play from 2 gives one flash.
 */
#include "shell/symbols/btn_pressAnim_11.h"

namespace longshot {

btn_pressAnim_11::btn_pressAnim_11() : StopOnFrames({1, 5}) {}

}  // namespace longshot
