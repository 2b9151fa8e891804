/*
 * Puts the hostage's name in the target list on frame 1 and refreshes her looks on the three
 * frames after it.
 */
#include "actors/target_hostage_all.h"

#include "core/MainTimeline.h"

namespace longshot {

target_hostage_all::target_hostage_all() {
    addFrameScript(0, &target_hostage_all::frame1, 1, &target_hostage_all::frame2, 2, &target_hostage_all::frame3, 3,
                   &target_hostage_all::frame4);
}

void target_hostage_all::frame1() {
    stop();
    MainTimeline::root().pushToTargetArray(name());
    // Both ids are set only here; the later frames just call appearanceUpdate.
    hatID = "none";
    faceID = "default";
}

void target_hostage_all::frame2() { appearanceUpdate(); }
void target_hostage_all::frame3() { appearanceUpdate(); }
void target_hostage_all::frame4() { appearanceUpdate(); }

}  // namespace longshot
