/*
 * Does its setup on frame 1, then loops over frames 2 to 334.
 */
#include "actors/target_buildersaw_idle_571.h"

#include "core/MainTimeline.h"

namespace longshot {

target_buildersaw_idle_571::target_buildersaw_idle_571() {
    addFrameScript(0, &target_buildersaw_idle_571::frame1, 1, &target_buildersaw_idle_571::frame2, 333,
                   &target_buildersaw_idle_571::frame334);
}

void target_buildersaw_idle_571::frame1() {
    startHitZoneUpdater();
    MainTimeline::root().streamingSoundSetup(*this);
}
void target_buildersaw_idle_571::frame2() { MainTimeline::root().playTargetSound("Builder_Idle"); }
void target_buildersaw_idle_571::frame334() {
    stop();
    // Going back to 2 rather than 1 replays the idle sound without repeating the hit zone and
    // streaming setup.
    gotoAndPlay(2);
}

}  // namespace longshot
