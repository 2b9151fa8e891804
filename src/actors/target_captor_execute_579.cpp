/*
 * Plays the execution in steps that depend on the hostage's record. Frame 2 finds her and starts
 * her death, frame 18 halts him if she is already dead, and otherwise the shot sounds at frame 30
 * and he holds from frame 92.
 */
#include "actors/target_captor_execute_579.h"

#include "core/MainTimeline.h"
#include "platform/display/DisplayObjectContainer.h"

namespace longshot {

namespace {

bool hostageRecordSays(const char* name, const char* flag) {
    const platform::Value record = MainTimeline::root().ObjectTargets.get(name);
    // A missing record counts as an unset flag.
    return record.isObject() && platform::Value::looseEquals(record.get(flag), true);
}

}  // namespace

target_captor_execute_579::target_captor_execute_579() {
    addFrameScript(1, &target_captor_execute_579::frame2, 17, &target_captor_execute_579::frame18, 29,
                   &target_captor_execute_579::frame30, 91, &target_captor_execute_579::frame92);
}

void target_captor_execute_579::frame2() {
    // Climbs two levels, from the captor's container to its holder, where "T2" is a sibling; a gap
    // at any level leaves the hostage null.
    platform::DisplayObject* container = parent();
    platform::DisplayObject* holder = container ? container->parent() : nullptr;
    platform::DisplayObjectContainer* stageSet = holder ? holder->asContainer() : nullptr;
    platform::DisplayObject* hostage = stageSet ? stageSet->getChildByName("T2") : nullptr;
    // The weak reference does not keep her alive.
    hostageMC = hostage ? hostage->weak_from_this() : std::weak_ptr<platform::Object>();
    auto* clip = hostage ? hostage->asMovieClip() : nullptr;
    if (clip && !hostageRecordSays("T2", "isDead")) clip->gotoAndStop("death2");
}

void target_captor_execute_579::frame18() {
    // Stopping here keeps the playhead from reaching the shot.
    if (hostageRecordSays("T2", "isDead")) stop();
}

void target_captor_execute_579::frame30() { MainTimeline::root().playSound("PistolShotDistance"); }

void target_captor_execute_579::frame92() { stop(); }

}  // namespace longshot
