/*
 * Plays through to frame 234 and stops there, scripted at zero-based index 233.
 */
#include "shell/cutscenes/cin_char_head_433.h"

namespace longshot {

cin_char_head_433::cin_char_head_433() { addFrameScript(233, &cin_char_head_433::frame234); }

void cin_char_head_433::frame234() { stop(); }

}  // namespace longshot
