/*
 * Plays once to frame 40 and stops there, as index 39 is the fortieth frame.
 */
#include "shell/cutscenes/cin_obj_phoneanglereverseTurnOff_445.h"

namespace longshot {

cin_obj_phoneanglereverseTurnOff_445::cin_obj_phoneanglereverseTurnOff_445() { addFrameScript(39, &cin_obj_phoneanglereverseTurnOff_445::frame40); }

void cin_obj_phoneanglereverseTurnOff_445::frame40() { stop(); }

}  // namespace longshot
