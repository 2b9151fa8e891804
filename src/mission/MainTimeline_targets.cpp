// The target list (actor names in registration order) and the target records.
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/value/ValueArray.h"

namespace longshot {

// Appends without looking for duplicates, so a name pushed twice is listed twice; loadTargets()
// still ends up with one record for it.
void MainTimeline::pushToTargetArray(const std::string& name) {
    setCrashTags("pushToTargetArray");
    if (!targetArray.isArray()) {
        // No mission is running (the list is gone after the tear-down).
        platform::Log::warning("pushToTargetArray(\"" + name + "\") outside a mission");
        return;
    }
    targetArray.push(name);
}

// Builds a fresh vector of copies in registration order. With no list it returns an empty vector,
// the same answer as for a list without names.
std::vector<std::string> MainTimeline::targetNames() const {
    std::vector<std::string> names;
    if (!targetArray.isArray()) return names;
    for (const Value& entry : targetArray.asArray()) names.push_back(entry.toString());
    return names;
}

// Looks both levels up anew at each call and caches nothing. The result is null if either child is
// absent, if scene_holder is not a container or if mission_holder is not a movie clip, so callers
// have to test it.
platform::MovieClip* MainTimeline::missionHolder() const {
    // By instance name, so a scope view added by code is found too.
    auto* view = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("scene_holder"));
    platform::DisplayObject* holder = view ? view->getChildByName("mission_holder") : nullptr;
    return holder ? holder->asMovieClip() : nullptr;
}

// For callers that cannot go on without the holder. The error names mission_holder even when it is
// scene_holder that is missing.
platform::MovieClip& MainTimeline::requireMissionHolder() const {
    platform::MovieClip* holder = missionHolder();
    if (!holder) throw platform::ScriptError::nullReference("mission_holder");
    return *holder;
}

// Gives each listed name a record with its starting values, so the names have to be pushed first.
// A second call resets the flags of listed targets.
void MainTimeline::loadTargets() {
    setCrashTags("loadTargets");
    if (!targetArray.isArray()) return;
    // An existing object is kept, so records whose names are not in the list survive this call.
    if (!ObjectTargets.isObject()) ObjectTargets = Value::object();
    for (const Value& entry : targetArray.asArray()) {
        const std::string name = entry.toString();
        // The name is the key: a list of a, b, a yields two records, the later a replacing the
        // earlier one.
        ObjectTargets.set(name, Value::object({{"name", name},
                                               {"isReacting", false},
                                               {"isDead", false},
                                               {"isDead2", false},
                                               {"isEscaped", false},
                                               {"isGeneric", false},
                                               {"runDirection", ""},
                                               {"targetType", "witness"}}));
    }
}

// A null actor gives false, as does a child "s" that is not a movie clip.
bool MainTimeline::targetSCheckExist(platform::MovieClip* actor) {
    setCrashTags("targetSCheckExist");
    platform::DisplayObject* s = actor ? actor->getChildByName("s") : nullptr;
    return s && s->asMovieClip();
}

// Goes one level deeper than targetSCheckExist(): "s" must itself be a movie clip before "s2" is
// sought in it, so true here implies true there.
bool MainTimeline::targetS2CheckExist(platform::MovieClip* actor) {
    setCrashTags("targetS2CheckExist");
    platform::DisplayObject* s = actor ? actor->getChildByName("s") : nullptr;
    platform::MovieClip* state = s ? s->asMovieClip() : nullptr;
    platform::DisplayObject* s2 = state ? state->getChildByName("s2") : nullptr;
    return s2 && s2->asMovieClip();
}

}  // namespace longshot
