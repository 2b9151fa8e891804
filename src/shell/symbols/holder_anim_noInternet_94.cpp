/*
 * Halts on each of frames 1 to 3, so no state runs on.
 */
#include "shell/symbols/holder_anim_noInternet_94.h"

namespace longshot {

holder_anim_noInternet_94::holder_anim_noInternet_94() : StopOnFrames({1, 2, 3}) {}

}  // namespace longshot
