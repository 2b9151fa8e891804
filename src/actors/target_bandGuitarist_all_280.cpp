/*
 * Leaves registration to SpecialActor on frame 1; the later poses have no script here.
 */
#include "actors/target_bandGuitarist_all_280.h"

namespace longshot {

target_bandGuitarist_all_280::target_bandGuitarist_all_280() {
    addFrameScript(0, &target_bandGuitarist_all_280::frame1);
}

void target_bandGuitarist_all_280::frame1() { registerActor(); }

}  // namespace longshot
