// The equipped rifle: its stats by upgrade level, equipping another, and its
// name and number of upgrades.
#include <cstddef>
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace {

// Throws for a missing list, an index outside it or an empty slot, so callers can use the result
// unchecked. The reference is to the listed rifle itself, and changes made through it persist.
Weapon& weaponAt(const MainTimeline& main, int index) {
    if (!main.wpnObjectArray) throw platform::ScriptError::nullReference("wpnObjectArray");
    const WeaponList& list = *main.wpnObjectArray;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw platform::ScriptError::rangeError(
            1125, "The index " + std::to_string(index) + " is out of range " + std::to_string(list.size()) + ".");
    }
    if (!list[index]) throw platform::ScriptError::nullReference("wpnObjectArray[" + std::to_string(index) + "]");
    return *list[index];
}

Weapon& equippedWeapon(const MainTimeline& main) {
    return weaponAt(main, main.wpnInArrayEquippedID);
}

// A table read past either end is undefined: int() of it is 0, Number() NaN.
int intEntry(const Weapon::Table& table, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
    return table[level];
}

double numberEntry(const Weapon::Table& table, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return NaN;
    return table[level];
}

// Each stat follows the level of one part: the frame drives power and fire rate, the stock
// stability and recoil, the scope zoom, the magazine its size. Levels index the tables directly,
// so level 1 reads entry 1, not entry 0.
void fillStats(MainTimeline& main) {
    const Weapon& weapon = equippedWeapon(main);
    main.wpn_power = intEntry(weapon.wpn_powerArray, weapon.frame_lvl);
    main.wpn_stability = intEntry(weapon.wpn_stabilityArray, weapon.stock_lvl);
    main.wpn_maxZoom = numberEntry(weapon.wpn_maxZoomArray, weapon.scope_lvl);
    main.wpn_firerate = numberEntry(weapon.wpn_firerateArray, weapon.frame_lvl);
    main.wpn_recoil = intEntry(weapon.wpn_recoilArray, weapon.stock_lvl);
    main.wpn_magSize = numberEntry(weapon.wpn_magSizeArray, weapon.mag_lvl);
}

}  // namespace

void MainTimeline::calcWeaponStats() {
    setCrashTags("calcWeaponStats");
    fillStats(*this);
}

// Same result as calcWeaponStats; only the crash tag differs.
void MainTimeline::calcWeaponStatsCity() {
    setCrashTags("calcWeaponStatsCity");
    fillStats(*this);
}

void MainTimeline::equipWeapon(int index) {
    setCrashTags("equipWeapon");
    Weapon& chosen = weaponAt(*this, index);  // checked before any flag changes
    const std::size_t count = wpnObjectArray->size();
    // Clearing the whole list first leaves the chosen rifle as the only one flagged.
    for (std::size_t i = 0; i < count; ++i) weaponAt(*this, static_cast<int>(i)).equipped = false;
    chosen.equipped = true;
    // Has to precede calcWeaponStats, which finds the rifle through this index.
    wpnInArrayEquippedID = index;
    calcWeaponStats();
}

int MainTimeline::getCurrentWeaponUpgradesNumber() {
    const Weapon& weapon = equippedWeapon(*this);
    int total = 0;
    // Parts start at level 1, which counts as no upgrade: levels 3, 1, 2 and 1 give 2 + 0 + 1 + 0
    // = 3. Working in double keeps the subtraction from overflowing an int.
    for (int level : {weapon.stock_lvl, weapon.frame_lvl, weapon.scope_lvl, weapon.mag_lvl}) {
        total = platform::Convert::toInt32(static_cast<double>(total) + (static_cast<double>(level) - 1));
    }
    return total;
}

std::string MainTimeline::getCurrentWeaponString() {
    return equippedWeapon(*this).name;
}

}  // namespace longshot
