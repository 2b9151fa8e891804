/*
 * The timeline drives the whole round: its frames start the bag clips and the grinder, and keep
 * the root's `deathLabel` in step with where the man is. That label is shared state and holds
 * until a later frame replaces it.
 */
#include "actors/target_garbageman_idle_216.h"

#include "actors/ActorScripts.h"
#include "core/MainTimeline.h"
#include "scenes/GarbageTruckDrives.h"

namespace longshot {

target_garbageman_idle_216::target_garbageman_idle_216() {
    addFrameScript(0, &target_garbageman_idle_216::frame1, 74, &target_garbageman_idle_216::frame75, 187,
                   &target_garbageman_idle_216::frame188, 215, &target_garbageman_idle_216::frame216, 443,
                   &target_garbageman_idle_216::frame444, 858, &target_garbageman_idle_216::frame859, 1018,
                   &target_garbageman_idle_216::frame1019);
}

void target_garbageman_idle_216::frame1() {
    MainTimeline::root().deathLabel = "death1";
    // The round stays here until something outside plays the clip.
    stop();
}
// Applies from frame 75 through 215.
void target_garbageman_idle_216::frame75() { MainTimeline::root().deathLabel = "death3"; }
void target_garbageman_idle_216::frame188() { ActorScripts::sceneChild(*this, "trashbag").gotoAndPlay(2); }
void target_garbageman_idle_216::frame216() {
    ActorScripts::sceneChild(*this, "trashbag_top").gotoAndPlay(2);
    // Applies from frame 216 through 858, which takes in the grinder's start at 444.
    MainTimeline::root().deathLabel = "death2";
}
void target_garbageman_idle_216::frame444() {
    ActorScripts::sceneChild(*this, "truck").child<platform::MovieClip>("s_truck").gotoAndPlay("start_grind");
}
void target_garbageman_idle_216::frame859() { MainTimeline::root().deathLabel = "death1"; }
void target_garbageman_idle_216::frame1019() {
    stop();
    // Reached only if this clip plays to its end; the truck's own frame 193 makes the same call
    // when T1 is dead.
    GarbageTruckDrives::truckDriveFinish();
}

}  // namespace longshot
