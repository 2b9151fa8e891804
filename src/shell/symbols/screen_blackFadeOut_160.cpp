/*
 * Hands its base class two stop frames, 1 and 31.
 */
#include "shell/symbols/screen_blackFadeOut_160.h"

namespace longshot {

screen_blackFadeOut_160::screen_blackFadeOut_160() : StopOnFrames({1, 31}) {}

}  // namespace longshot
