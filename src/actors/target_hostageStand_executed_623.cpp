/*
 * Settles a hostage's fate through two shared ObjectTargets records: frame 27 reads "T1" and may
 * send the container to "react", and frame 31 writes the death into "T2".
 */
#include "actors/target_hostageStand_executed_623.h"

#include "core/MainTimeline.h"

namespace longshot {

target_hostageStand_executed_623::target_hostageStand_executed_623() {
    addFrameScript(26, &target_hostageStand_executed_623::frame27, 30, &target_hostageStand_executed_623::frame31, 114,
                   &target_hostageStand_executed_623::frame115);
}

void target_hostageStand_executed_623::frame27() {
    const platform::Value captor = MainTimeline::root().ObjectTargets.get("T1");
    // With no captor record, or with him still alive, the clip plays on to the shot at frame 31.
    if (!captor.isObject() || !platform::Value::looseEquals(captor.get("isDead"), true)) return;
    if (auto* container = parent() ? parent()->asMovieClip() : nullptr) container->gotoAndStop("react");
}

void target_hostageStand_executed_623::frame31() {
    // A record the scene never made is not written.
    const platform::Value hostage = MainTimeline::root().ObjectTargets.get("T2");
    if (hostage.isObject()) hostage.set("isDead", true);
}

void target_hostageStand_executed_623::frame115() { stop(); }

}  // namespace longshot
