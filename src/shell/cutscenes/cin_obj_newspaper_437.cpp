/*
 * Halts on its first frame through a script at index 0.
 */
#include "shell/cutscenes/cin_obj_newspaper_437.h"

namespace longshot {

cin_obj_newspaper_437::cin_obj_newspaper_437() { addFrameScript(0, &cin_obj_newspaper_437::frame1); }

void cin_obj_newspaper_437::frame1() { stop(); }

}  // namespace longshot
