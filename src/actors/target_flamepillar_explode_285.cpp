/*
 * Waits on frame 1 until it is played from elsewhere, then switches two of the container's
 * children to "death2", T3 first and T2 fifteen frames later.
 */
#include "actors/target_flamepillar_explode_285.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_flamepillar_explode_285::target_flamepillar_explode_285() {
    addFrameScript(0, &target_flamepillar_explode_285::frame1, 33, &target_flamepillar_explode_285::frame34, 48,
                   &target_flamepillar_explode_285::frame49, 92, &target_flamepillar_explode_285::frame93);
}

// Without this stop the pillar would run, and reach both targets, as soon as it appeared.
void target_flamepillar_explode_285::frame1() { stop(); }
void target_flamepillar_explode_285::frame34() {
    ActorScripts::container(*this).child<platform::MovieClip>("T3").gotoAndStop("death2");
}
void target_flamepillar_explode_285::frame49() {
    ActorScripts::container(*this).child<platform::MovieClip>("T2").gotoAndStop("death2");
}
void target_flamepillar_explode_285::frame93() { stop(); }

}  // namespace longshot
