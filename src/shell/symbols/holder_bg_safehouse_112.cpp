/*
 * Rests on frame 1 through StopOnFrames until another layout is selected.
 */
#include "shell/symbols/holder_bg_safehouse_112.h"

namespace longshot {

holder_bg_safehouse_112::holder_bg_safehouse_112() : StopOnFrames({1}) {}

}  // namespace longshot
