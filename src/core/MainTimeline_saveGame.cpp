// The saved game: packing the rifles, loading at start-up and bringing an
// older save up to the present layout.
#include "core/MainTimeline.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "classes/Weapon.h"
#include "core/SaveLoad.h"
#include "core/StateTable.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

void MainTimeline::saveGame() {
    setCrashTags("saveGame");
    saveWeapons();
    lastSaveFlushed = SaveLoad::save(*this);
    tellIfSaveFailed();
}

bool MainTimeline::lastSaveStored() {
    if (!lastSaveFlushed) return false;
    const bool stored = SaveLoad::waitUntilStored();
    tellIfSaveFailed();
    return stored;
}

void MainTimeline::tellIfSaveFailed() {
    const std::string why = SaveLoad::lastFailure();
    if (why.empty()) {
        saveFailureTold = false;
        return;
    }
    if (saveFailureTold) return;
    // Every later save tries again; the player hears of it once.
    saveFailureTold = true;
    genericPopup("saveFailed", 0, why);
}

namespace {

// A rifle's entry of wpnSavesArray.
Value packedRifle(const Weapon& wpn) {
    return Value::array({wpn.owned, wpn.equipped, wpn.stock_lvl, wpn.frame_lvl, wpn.scope_lvl, wpn.mag_lvl});
}

}  // namespace

void MainTimeline::saveWeapons() {
    setCrashTags("saveWeapons");
    // The same Array stays in place: the saved record shares it.
    if (!wpnSavesArray.isArray()) wpnSavesArray = Value::array();
    platform::ValueArray& saves = wpnSavesArray.asArray();
    saves.clear();
    if (!wpnObjectArray) return;
    for (const auto& wpn : *wpnObjectArray)
        if (wpn) saves.push(packedRifle(*wpn));
}

void MainTimeline::loadLocal() {
    setCrashTags("loadLocal");
    if (!gameSaved) return;
    SaveLoad::load(*this);
    loadWeapons();
    loadDealerLevels();
    // A daily bonus whose calendar was shown but not collected before the
    // game ended is still due: the hub offers it again.
    if (_dailyBonusRewardDue) _giveDailyBonus = true;
}

namespace {

// Each rifle part has four levels.
constexpr int kHighestPartLevel = 4;

// A saved level kept to 1 to `highest`: one outside takes the nearest level,
// a repair of the save.
int keptLevel(int level, const std::string& what, int highest) {
    if (level >= 1 && level <= highest) return level;
    const int kept = level < 1 ? 1 : highest;
    SaveLoad::repaired(what + " is level " + std::to_string(level) + ", not 1 to " + std::to_string(highest) +
                       "; loaded as " + std::to_string(kept));
    return kept;
}

// The parts' places in a rifle's entry of wpnSavesArray, after owned and equipped.
struct RiflePart {
    const char* name;
    int Weapon::*level;
};
constexpr RiflePart kRifleParts[] = {
    {"stock_lvl", &Weapon::stock_lvl}, {"frame_lvl", &Weapon::frame_lvl},
    {"scope_lvl", &Weapon::scope_lvl}, {"mag_lvl", &Weapon::mag_lvl}};
constexpr std::size_t kFirstPartIndex = 2;

// Sets the rifle's part levels from its saved entry. A level that had to be
// repaired (no number: the rifle's catalogue level; outside 1 to 4: the
// nearest) is written back into the entry, so that the next save, also the
// one of leaving the foreground, stores what was loaded.
void loadPartLevels(Weapon& wpn, const Value& entry, std::size_t rifle) {
    for (std::size_t i = 0; i < std::size(kRifleParts); ++i) {
        const RiflePart& part = kRifleParts[i];
        const std::string what = "wpnSavesArray[" + std::to_string(rifle) + "]." + part.name;
        const Value stored = entry.at(kFirstPartIndex + i);
        const int level = keptLevel(savedInt(stored, what, wpn.*part.level), what, kHighestPartLevel);
        wpn.*part.level = level;
        if (!stored.isNumber() || stored.asNumber() != level) entry.set(kFirstPartIndex + i, Value(level));
    }
}

}  // namespace

void MainTimeline::loadDealerLevels() {
    // The level badges and the boards show levels 1 to the cap only.
    if (!dealer_levels.isArray()) return;
    for (std::size_t i = 0; i < dealer_levels.asArray().size(); ++i) {
        const int level = wholeInt(dealer_levels.at(i).toNumber());
        const int kept = keptLevel(level, "dealer_levels[" + std::to_string(i) + "]", dealer_levels_cap);
        if (kept != level) dealer_levels.set(i, Value(kept));
    }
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
        const Value entry = saves[i];
        Weapon* wpn = (*wpnObjectArray)[i].get();
        if (!entry.isArray()) {
            SaveLoad::repaired("wpnSavesArray entry " + std::to_string(i) + " holds " +
                               Value::kindName(entry.kind()) + ", not an Array; that rifle keeps its catalogue state");
            // The next save writes that state in its place.
            if (wpn) wpnSavesArray.set(i, packedRifle(*wpn));
            continue;
        }
        if (!wpn) continue;
        wpn->owned = platform::Convert::coerceToBoolean(entry.at(0));
        wpn->equipped = platform::Convert::coerceToBoolean(entry.at(1));
        loadPartLevels(*wpn, entry, i);
    }
    // A damaged save can name a rifle the catalogue does not have.
    if (rifles > 0 && (wpnInArrayEquippedID < 0 || std::size_t(wpnInArrayEquippedID) >= rifles)) {
        SaveLoad::repaired("wpnInArrayEquippedID " + std::to_string(wpnInArrayEquippedID) +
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
