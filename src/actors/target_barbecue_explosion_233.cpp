/*
 * Starts the blast by moving scene child "T2" to "death2" and flagging its record in the same
 * frame, then holds its last picture.
 */
#include "actors/target_barbecue_explosion_233.h"

#include "actors/ActorRecords.h"
#include "actors/ActorScripts.h"
#include "core/MainTimeline.h"

namespace longshot {

target_barbecue_explosion_233::target_barbecue_explosion_233() {
    // Script indices count from zero, so 119 runs on frame 120.
    addFrameScript(0, &target_barbecue_explosion_233::frame1, 119, &target_barbecue_explosion_233::frame120);
}

void target_barbecue_explosion_233::frame1() {
    mc = &ActorScripts::sceneChild(*this, "T2");
    mc->gotoAndStop("death2");
    ActorRecords::setFlag("T2", "isDead2");
    MainTimeline::root().playTargetSound("BBQ_Death");
}
void target_barbecue_explosion_233::frame120() { stop(); }

}  // namespace longshot
