/*
 * Links a fallen can to the couple: after the impact sound it restarts the shooter's "shoot" and
 * the girl's "cheer", unless he is already running.
 */
#include "actors/target_carnivalcan_death_317.h"

#include "actors/ActorRecords.h"
#include "actors/ActorScripts.h"
#include "actors/target_carnivalshooter_ALL_318.h"
#include "core/MainTimeline.h"

namespace longshot {

target_carnivalcan_death_317::target_carnivalcan_death_317() {
    addFrameScript(1, &target_carnivalcan_death_317::frame2, 44, &target_carnivalcan_death_317::frame45);
}

void target_carnivalcan_death_317::frame2() {
    MainTimeline& root = MainTimeline::root();
    root.playSound("impactSoundCan");
    // The cast gives null when "T2" is another kind of clip, and the reactions are then skipped.
    auto* shooter = dynamic_cast<target_carnivalshooter_ALL_318*>(&ActorScripts::sceneChild(*this, "T2"));
    if (shooter && !shooter->realReacting) {
        shooter->gotoAndStop("shoot");
        ActorScripts::sceneChild(*this, "T1").gotoAndStop("cheer");
        // Both records are cleared together, matching the two clips just moved.
        root.ObjectTargets.get("T1").set("isReacting", false);
        root.ObjectTargets.get("T2").set("isReacting", false);
    }
}
void target_carnivalcan_death_317::frame45() { stop(); }

}  // namespace longshot
