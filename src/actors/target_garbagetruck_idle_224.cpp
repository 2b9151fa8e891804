/*
 * The clip rests on frames 1, 22 and 193, so the stretches after the first two play only when
 * another clip starts them. The last one also decides whether the truck drives off.
 */
#include "actors/target_garbagetruck_idle_224.h"

#include "core/MainTimeline.h"
#include "scenes/GarbageTruckDrives.h"

namespace longshot {

target_garbagetruck_idle_224::target_garbagetruck_idle_224() {
    addFrameScript(0, &target_garbagetruck_idle_224::frame1, 21, &target_garbagetruck_idle_224::frame22, 22,
                   &target_garbagetruck_idle_224::frame23, 192, &target_garbagetruck_idle_224::frame193);
}

void target_garbagetruck_idle_224::frame1() {
    stop();
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &target_garbagetruck_idle_224::removedFunc);
}
void target_garbagetruck_idle_224::frame22() { stop(); }
void target_garbagetruck_idle_224::frame23() { MainTimeline::root().adjustResultsTime(totalFrames()); }
void target_garbagetruck_idle_224::frame193() {
    stop();
    const platform::Value record = MainTimeline::root().ObjectTargets.get("T1");
    // With no record, or a man still alive, the truck stays; his idle clip then finishes the drive
    // at its own end.
    if (record.isObject() && record.get("isDead").toBoolean()) GarbageTruckDrives::truckDriveFinish();
}

void target_garbagetruck_idle_224::removedFunc(platform::Event&) {
    // Keeps a clip that has left the stage from playing on into its later frame scripts.
    stop();
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &target_garbagetruck_idle_224::removedFunc);
}

}  // namespace longshot
