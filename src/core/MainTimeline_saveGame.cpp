// The saved game: packing the rifles, loading at start-up and bringing an
// older save up to the present layout.
#include "core/MainTimeline.h"

#include <cstddef>
#include <string>

#include "classes/Weapon.h"
#include "core/SaveLoad.h"
#include "platform/player/Log.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

void MainTimeline::saveGame() {
    setCrashTags("saveGame");
    saveWeapons();
    lastSaveFlushed = SaveLoad::save(*this);
}

bool MainTimeline::lastSaveStored() {
    return lastSaveFlushed && SaveLoad::waitUntilStored();
}

void MainTimeline::saveWeapons() {
    setCrashTags("saveWeapons");
    // The same Array stays in place: the saved record shares it.
    if (!wpnSavesArray.isArray()) wpnSavesArray = Value::array();
    platform::ValueArray& saves = wpnSavesArray.asArray();
    saves.clear();
    if (!wpnObjectArray) return;
    for (const auto& wpn : *wpnObjectArray) {
        if (!wpn) continue;
        saves.push(Value::array(
            {wpn->owned, wpn->equipped, wpn->stock_lvl, wpn->frame_lvl, wpn->scope_lvl, wpn->mag_lvl}));
    }
}

void MainTimeline::loadLocal() {
    setCrashTags("loadLocal");
    if (!gameSaved) return;
    SaveLoad::load(*this);
    loadWeapons();
}

void MainTimeline::loadWeapons() {
    setCrashTags("loadWeapons");
    if (!wpnSavesArray.isArray() || !wpnObjectArray) return;
    const platform::ValueArray& saves = wpnSavesArray.asArray();
    const std::size_t rifles = wpnObjectArray->size();
    std::size_t n = saves.size();
    if (rifles < n) {
        n = rifles;
        wpnInArrayEquippedID = 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Value& entry = saves[i];
        if (!entry.isArray()) {
            platform::Log::warning("saved game: wpnSavesArray entry " + std::to_string(i) + " holds " +
                                   Value::kindName(entry.kind()) +
                                   ", not an Array; that rifle keeps its catalogue state");
            continue;
        }
        if (!(*wpnObjectArray)[i]) continue;
        Weapon& wpn = *(*wpnObjectArray)[i];
        wpn.owned = platform::Convert::coerceToBoolean(entry.at(0));
        wpn.equipped = platform::Convert::coerceToBoolean(entry.at(1));
        wpn.stock_lvl = platform::Convert::coerceToInt(entry.at(2));
        wpn.frame_lvl = platform::Convert::coerceToInt(entry.at(3));
        wpn.scope_lvl = platform::Convert::coerceToInt(entry.at(4));
        wpn.mag_lvl = platform::Convert::coerceToInt(entry.at(5));
    }
    // A damaged save can name a rifle the catalogue does not have.
    if (rifles > 0 && (wpnInArrayEquippedID < 0 || std::size_t(wpnInArrayEquippedID) >= rifles)) {
        platform::Log::warning("saved game: wpnInArrayEquippedID " + std::to_string(wpnInArrayEquippedID) +
                               " is not a rifle of the catalogue; equipping rifle 0");
        wpnInArrayEquippedID = 0;
    }
}

void MainTimeline::adjustSaveForAddedObjects() {
    setCrashTags("adjustSaveForAddedObjects");

    if (cutscenes_mainStory.isArray() && cutscenes_mainStory.at(2).isNullish())
        cutscenes_mainStory.push(cutsceneObject3);

    if (missionsScoreArray.isNullish()) missionsScoreArray = Value::array();

    if (!minimumVersionNumber) minimumVersionNumber = "1.0.0";

    if (totalProgress == 0) totalProgress = getTotalProgress();

    if (dealer_levels.isNullish()) {
        dealer_levels = Value::array();
        for (int i = 0; i < dealer_levelsLength; ++i) dealer_levels.push(1);
    } else if (dealer_levels.isArray()) {
        const auto missing = std::ptrdiff_t(dealer_levelsLength) - std::ptrdiff_t(dealer_levels.asArray().size());
        for (std::ptrdiff_t i = 0; i < missing; ++i) dealer_levels.push(1);
    }

    if (dprogressArray.isArray()) {
        const auto missing = std::ptrdiff_t(dprogressArrayLength) - std::ptrdiff_t(dprogressArray.asArray().size());
        for (std::ptrdiff_t i = 0; i < missing; ++i) dprogressArray.push(0);
    }
}

}  // namespace longshot
