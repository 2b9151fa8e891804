/*
 * Schedules the shots of a burst clip and plays an alert sound on frame 2.
 */
#include "actors/target_guard_rifle_shootcrouch_front_511.h"

#include "core/MainTimeline.h"

namespace longshot {

target_guard_rifle_shootcrouch_front_511::target_guard_rifle_shootcrouch_front_511() {
    addFrameScript(1, &target_guard_rifle_shootcrouch_front_511::frame2);
    // 109 is also in the list: it is the fourth shot, the hit attempt.
    shotsOn("guard_ar_shot1", {85, 93, 101, 109, 117, 125}, 109);
    burstRepeatsFrom(186);
}

void target_guard_rifle_shootcrouch_front_511::frame2() { MainTimeline::root().playSound("guard_crouching_alert"); }

}  // namespace longshot
