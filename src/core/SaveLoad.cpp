/*
 * Moves the game state between the main timeline's fields and the local saved object, using the
 * rows of the state table in both directions. save sets the entry of each saved row in the record
 * and then flushes it; load hands the stored entries back to their rows, which coerce them. The
 * smaller loaders and the crash tags look their rows up by name and touch only those fields. They
 * share one record, so what saveCrashTags puts there waits in memory for a later flush.
 */
#include "core/SaveLoad.h"

#include <initializer_list>
#include <string_view>

#include "core/MainTimeline.h"
#include "core/StateTable.h"
#include "platform/device/Trace.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace {

using platform::Convert;

// Tries the clip's root, then the clip itself, then the global main timeline, so a clip whose root
// is no MainTimeline still leads to the game state.
MainTimeline& mainOf(platform::MovieClip& clip) {
    if (auto* main = clip.rootAs<MainTimeline>()) return *main;
    if (auto* main = dynamic_cast<MainTimeline*>(&clip)) return *main;
    return MainTimeline::root();
}

std::shared_ptr<platform::SharedObject> savedObject() { return platform::SharedObject::getLocal(SaveLoad::NAME); }

// Reads the named fields back from the record, each by its row's coercion.
void loadFields(MainTimeline& root, const Value& data, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) stateField(name).load(root, data.get(name));
}

void saveFields(const MainTimeline& root, const Value& data, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) data.set(name, stateField(name).toSave(root));
}

// The crash breadcrumbs: kept in the record, stored by the next save.
const std::initializer_list<std::string_view> kCrashTags = {"lastScene", "lastFrame", "lastFuncTag",
                                                            "lastStackTrace"};

const std::string kUnderline(57, '_');

}  // namespace

bool SaveLoad::save(platform::MovieClip& clip) {
    const MainTimeline& root = mainOf(clip);
    const auto so = savedObject();
    // `data` is const, yet set writes through it into the object's own record, which is what flush
    // stores.
    const Value data = so->data();
    for (const StateField& field : stateTable())
        if (field.saved) data.set(field.name, field.toSave(root));

    try {
        so->flush();
    } catch (const platform::ScriptError&) {
        // The flush logged why; the state stays in memory until the next save.
        return false;
    }
    return true;
}

bool SaveLoad::waitUntilStored() {
    return savedObject()->waitUntilStored();
}

bool SaveLoad::load(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    // The fallback for xpLevelChecked below copies root.xp, so it has to come after this loop has
    // loaded xp.
    for (const StateField& field : stateTable())
        if (field.loaded()) field.load(root, data.get(field.name));
    // A save from before the level check was kept: its experience was checked.
    if (data.get("xpLevelChecked").isUndefined()) root.xpLevelChecked = root.xp;

    // Set after the fields are filled, so code that waits for this flag finds the loaded values.
    root.localLoadComplete = true;
    platform::trace("Game is loaded!" + kUnderline);
    return true;
}

bool SaveLoad::getSaveStatus(platform::MovieClip& /*clip*/) {
    return Convert::coerceToBoolean(savedObject()->data().get("saved"));
}

void SaveLoad::getSavedTime(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    loadFields(root, data, {"savedTimeStamp", "_lastDayPlaying", "downloadGameValuesTime"});
}

void SaveLoad::loadCampaignData(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    loadFields(root, data,
               {"iap_campaign_startTime", "iap_campaign_endTime", "iap1_campaign", "iap2_campaign", "iap3_campaign",
                "iap4_campaign", "iap5_campaign", "iap6_campaign"});
}

void SaveLoad::saveCrashTags(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    // The rows of these tags are not marked as saved, so save leaves the entries as they were put
    // here and only flushes them along with the rest.
    saveFields(root, data, kCrashTags);
}

void SaveLoad::loadCrashTags(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    loadFields(root, data, kCrashTags);
    platform::trace("loadCrashTags!" + kUnderline);
}

void SaveLoad::repaired(const std::string& what) {
    platform::Log::warning("saved game: " + what);
    savedObject()->keepStoredCopyBeforeNextFlush("repaired");
}

std::string SaveLoad::lastFailure() {
    return savedObject()->failure();
}

}  // namespace longshot
