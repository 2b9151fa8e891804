/*
 * Hands the clip to streamingSoundSetup at the start, then stops at frame 544 and sets the flag
 * "isDead2" on a record.
 */
#include "actors/target_surveyor_environmentkill_295.h"

#include "actors/ActorRecords.h"
#include "core/MainTimeline.h"

namespace longshot {

target_surveyor_environmentkill_295::target_surveyor_environmentkill_295() {
    addFrameScript(0, &target_surveyor_environmentkill_295::frame1, 1, &target_surveyor_environmentkill_295::frame2,
                   543, &target_surveyor_environmentkill_295::frame544);
}

void target_surveyor_environmentkill_295::frame1() { MainTimeline::root().streamingSoundSetup(*this); }
void target_surveyor_environmentkill_295::frame2() {}
void target_surveyor_environmentkill_295::frame544() {
    stop();
    // For the 543 frames before this one the clip leaves the record untouched.
    ActorRecords::setFlag("T1", "isDead2");
}

}  // namespace longshot
