/*
 * Sets one flag to true in the main timeline's record for a name, and throws before writing if
 * that entry is no object.
 */
#include "actors/ActorRecords.h"

#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"

namespace longshot {

void ActorRecords::setFlag(const std::string& name, const std::string& flag) {
    const platform::Value record = MainTimeline::root().ObjectTargets.get(name);
    if (!record.isObject()) throw platform::ScriptError::nullReference("ObjectTargets." + name);
    record.set(flag, true);
}

}  // namespace longshot
