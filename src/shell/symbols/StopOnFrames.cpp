/*
 * Turns each given frame number into a script that stops the clip.
 */
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

StopOnFrames::StopOnFrames(std::initializer_list<int> stopFrames) {
    // Script indices count from 0, so frame 152 is stored at 151.
    for (int frame : stopFrames) setFrameScript(frame - 1, [this] { stop(); });
}

}  // namespace longshot
