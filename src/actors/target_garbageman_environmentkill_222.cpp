/*
 * Records the accidental death at once, then runs the grinder partway through the fall and holds
 * the end.
 */
#include "actors/target_garbageman_environmentkill_222.h"

#include "actors/ActorRecords.h"
#include "actors/ActorScripts.h"

namespace longshot {

target_garbageman_environmentkill_222::target_garbageman_environmentkill_222() {
    addFrameScript(0, &target_garbageman_environmentkill_222::frame1, 50,
                   &target_garbageman_environmentkill_222::frame51, 77,
                   &target_garbageman_environmentkill_222::frame78);
}

// Set on the first frame, so the record does not wait for the animation to finish.
void target_garbageman_environmentkill_222::frame1() { ActorRecords::setFlag("T1", "isDead2"); }
void target_garbageman_environmentkill_222::frame51() {
    // The grinder belongs to the scene's truck, not to this actor, so it is reached through the
    // scene.
    ActorScripts::sceneChild(*this, "truck").child<platform::MovieClip>("s_truck").gotoAndPlay("start_grind");
}
void target_garbageman_environmentkill_222::frame78() { stop(); }

}  // namespace longshot
