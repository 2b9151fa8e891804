/*
 * Runs the accident on one timeline: a sound at frame 2, seven shots from the machine, and the
 * record flagged at the end.
 */
#include "actors/target_baseballguy_environmentkill_550.h"

#include "actors/ActorRecords.h"
#include "actors/ActorScripts.h"
#include "core/MainTimeline.h"

namespace longshot {

target_baseballguy_environmentkill_550::target_baseballguy_environmentkill_550() {
    addFrameScript(0, &target_baseballguy_environmentkill_550::frame1, 1,
                   &target_baseballguy_environmentkill_550::frame2, 317,
                   &target_baseballguy_environmentkill_550::frame318);
    // The list holds frame numbers while indices start at zero, so frame 71 is registered as 70.
    for (int frame : {71, 89, 108, 130, 144, 164, 242})
        addFrameScript(frame - 1, [this] {
            // The machine belongs to the container, not to this clip.
            ActorScripts::container(*this).child<platform::MovieClip>("ballshooter").gotoAndPlay("shoot");
        });
}

void target_baseballguy_environmentkill_550::frame1() {}
void target_baseballguy_environmentkill_550::frame2() { MainTimeline::root().playTargetSound("Baseball_Humiliation"); }
void target_baseballguy_environmentkill_550::frame318() {
    stop();
    ActorRecords::setFlag("T1", "isDead2");
}

}  // namespace longshot
