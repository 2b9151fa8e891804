/*
 * Stops on frame 1, so the frames don't run by themselves.
 */
#include "shell/cutscenes/cin_kid_hat.h"

namespace longshot {

cin_kid_hat::cin_kid_hat() { addFrameScript(0, &cin_kid_hat::frame1); }

void cin_kid_hat::frame1() { stop(); }

}  // namespace longshot
