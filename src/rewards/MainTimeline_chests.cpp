// Reward chests: drawing their contents and handing them over.
#include <algorithm>
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/player/Math.h"

namespace longshot {

// Gathers the rifles and price settings and leaves the rolling to ChestDrop::draw, fed by the
// platform's random numbers. The player receives nothing until the record is passed to givePart.
ChestDrop MainTimeline::chestDrop_calculation(int partLevel, const std::string& chestType) {
    // The catalogue keeps a reference, so a missing rifle array needs a real empty list that
    // outlives the draw.
    static const WeaponList kNoWeapons;
    const ChestDrop::Catalogue catalogue{wpnObjectArray ? *wpnObjectArray : kNoWeapons, chestFullWeaponPrice,
                                         bucksPerGoldRate};
    return ChestDrop::draw(
        partLevel, chestType, catalogue, [] { return platform::Math::random(); },
        [](const std::string& line) { platform::trace(line); });
}

// Hands a drawn record to the player. Fields the chest did not draw read as 0, which selects no
// part and no power-up.
void MainTimeline::givePart(const ChestDrop& chestDrop) {
    const int partID = chestDrop.partID.value_or(0);
    const int wpnID = chestDrop.wpnID.value_or(0);
    const int partLevel = chestDrop.partLevel.value_or(0);
    Weapon* rifle = wpnObjectArray && wpnID >= 0 && wpnID < int(wpnObjectArray->size())
                        ? (*wpnObjectArray)[wpnID].get()
                        : nullptr;
    // A full chest carries no part, so its partID of 0 writes no level; the range also ensures
    // partLevelOf returns a field and not null.
    if (rifle && partID >= 1 && partID <= 4) *ChestDrop::partLevelOf(*rifle, partID) = partLevel;
    if (rifle) {
        platform::trace("PART GIVEN: " + std::to_string(partID) + " | WPN: " + rifle->name +
                        " | Level: " + std::to_string(partLevel));
        platform::trace("WEAPON SETUP - stock: " + std::to_string(rifle->stock_lvl));
        platform::trace("WEAPON SETUP - frame_lvl: " + std::to_string(rifle->frame_lvl));
        platform::trace("WEAPON SETUP - scope_lvl: " + std::to_string(rifle->scope_lvl));
        platform::trace("WEAPON SETUP - mag_lvl: " + std::to_string(rifle->mag_lvl));
    }
    if (rifle && chestDrop.chestType == "full") {
        rifle->owned = true;
        platform::trace("FULL WEAPON GIVEN: " + rifle->name);
    }
    money += chestDrop.money;
    platform::trace("MONEY GIVEN: " + std::to_string(chestDrop.money));
    const int amount = chestDrop.powerUpAmount.value_or(0);
    switch (chestDrop.powerUpID.value_or(0)) {
    // Charges above the maximum are dropped: 8 held plus 5 with a maximum of 10 leaves 10.
    case 1: spotter_ammo = std::min(spotter_ammo + amount, spotter_ammo_max); break;
    case 2: power_ammo = std::min(power_ammo + amount, power_ammo_max); break;
    case 3: breath_ammo = std::min(breath_ammo + amount, breath_ammo_max); break;
    default: break;
    }
    platform::trace("POWERUP GIVEN: " + std::to_string(chestDrop.powerUpID.value_or(0)));
    // Comes last so that the save holds the whole chest.
    saveGame();
}

}  // namespace longshot
