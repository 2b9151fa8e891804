/*
 * Lets a state clip reach its container and scene by walking up the parents, and passes the
 * container's name on as the key of its target record.
 */
#include "actors/ActorScripts.h"

#include "actors/ActorRecords.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"

namespace longshot {

// A parent that is not a movie clip is treated like no parent at all.
platform::MovieClip& ActorScripts::container(const platform::DisplayObject& clip) {
    platform::MovieClip* c = clip.parent() ? clip.parent()->asMovieClip() : nullptr;
    if (!c) throw platform::ScriptError::nullReference("parent");
    return *c;
}

// Goes up two levels, so a missing grandparent throws as well.
platform::MovieClip& ActorScripts::scene(const platform::DisplayObject& clip) { return container(container(clip)); }

platform::MovieClip& ActorScripts::sceneChild(const platform::DisplayObject& clip, const std::string& name) {
    return scene(clip).child<platform::MovieClip>(name);
}

// The stop comes first, so the clip is already held if the parent or the record turns out to be
// missing.
void ActorScripts::escapeOwnRecord(platform::MovieClip& clip, std::string& Tname) {
    clip.stop();
    Tname = container(clip).name();
    ActorRecords::markEscaped(Tname);
}

void ActorScripts::accidentOwnRecord(const platform::MovieClip& clip, std::string& Tname) {
    Tname = container(clip).name();
    ActorRecords::setFlag(Tname, "isDead2");
}

void ActorScripts::backToIdle(const platform::DisplayObject& clip) { container(clip).gotoAndStop("idle"); }

void SpecialActor::registerActor() {
    stop();
    MainTimeline::root().pushToTargetArray(name());
}

}  // namespace longshot
