/*
 * Stops as soon as frame 1 runs, so the clip doesn't advance by itself.
 */
#include "shell/cutscenes/cin_obj_phoneanglereverseOFF_444.h"

namespace longshot {

cin_obj_phoneanglereverseOFF_444::cin_obj_phoneanglereverseOFF_444() { addFrameScript(0, &cin_obj_phoneanglereverseOFF_444::frame1); }

void cin_obj_phoneanglereverseOFF_444::frame1() { stop(); }

}  // namespace longshot
