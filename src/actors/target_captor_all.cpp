/*
 * Puts the captor on the target list by his instance name and sets starting looks on frame 1; only
 * frames 2 and 3 call appearanceUpdate.
 */
#include "actors/target_captor_all.h"

#include "core/MainTimeline.h"

namespace longshot {

target_captor_all::target_captor_all() {
    addFrameScript(0, &target_captor_all::frame1, 1, &target_captor_all::frame2, 2, &target_captor_all::frame3);
}

void target_captor_all::frame1() {
    stop();
    MainTimeline::root().pushToTargetArray(name());
    hatID = "none";
    faceID = "default";
}

void target_captor_all::frame2() { appearanceUpdate(); }
void target_captor_all::frame3() { appearanceUpdate(); }

}  // namespace longshot
