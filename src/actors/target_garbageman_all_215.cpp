#include "actors/target_garbageman_all_215.h"

namespace longshot {

target_garbageman_all_215::target_garbageman_all_215() { addFrameScript(0, &target_garbageman_all_215::frame1); }

void target_garbageman_all_215::frame1() { registerActor(); }

}  // namespace longshot
