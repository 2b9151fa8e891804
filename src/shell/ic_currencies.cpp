/*
 * Stops on frame 1 until a frame is chosen.
 */
#include "shell/ic_currencies.h"

namespace longshot {

ic_currencies::ic_currencies() { addFrameScript(0, &ic_currencies::frame1); }

void ic_currencies::frame1() { stop(); }

}  // namespace longshot
