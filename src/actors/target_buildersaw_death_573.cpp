/*
 * Delays the cry to frame 2 by leaving the first script empty, then holds the final pose from
 * index 241, which is frame 242.
 */
#include "actors/target_buildersaw_death_573.h"

#include "core/MainTimeline.h"

namespace longshot {

target_buildersaw_death_573::target_buildersaw_death_573() {
    addFrameScript(0, &target_buildersaw_death_573::frame1, 1, &target_buildersaw_death_573::frame2, 241,
                   &target_buildersaw_death_573::frame242);
}

void target_buildersaw_death_573::frame1() {}
void target_buildersaw_death_573::frame2() { MainTimeline::root().playTargetSound("Builder_Death"); }
void target_buildersaw_death_573::frame242() { stop(); }

}  // namespace longshot
