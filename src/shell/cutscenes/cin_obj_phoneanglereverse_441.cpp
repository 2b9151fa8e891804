/*
 * Runs to frame 40, scripted at index 39, and stops instead of looping.
 */
#include "shell/cutscenes/cin_obj_phoneanglereverse_441.h"

namespace longshot {

cin_obj_phoneanglereverse_441::cin_obj_phoneanglereverse_441() { addFrameScript(39, &cin_obj_phoneanglereverse_441::frame40); }

void cin_obj_phoneanglereverse_441::frame40() { stop(); }

}  // namespace longshot
