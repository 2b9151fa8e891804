/*
 * Rolls the contents of a reward chest from the list of rifles and a supplied source of random
 * numbers. The chest type picks the routine: a parts chest takes an early rifle and one part for
 * it, a full chest takes a whole rifle ranked above the highest owned one. Both fill the same
 * record and grant nothing themselves. The order of the random calls decides which number feeds
 * which field.
 */
#include "rewards/ChestDrop.h"

#include <algorithm>
#include <cmath>

#include "classes/Weapon.h"

namespace longshot {

namespace {

constexpr int kPartsChestRifles = 6;  // only the first six rifles give parts
constexpr int kPartsChestPowerUps = 5;
constexpr int kFullChestPowerUps = 10;

int floorOf(double value) { return static_cast<int>(std::floor(value)); }

void drawPartsChest(ChestDrop& drop, int partLevel, const ChestDrop::Catalogue& catalogue,
                    const ChestDrop::DrawSource& random) {
    std::vector<int> candidates;
    const int scanned = std::min<int>(kPartsChestRifles, int(catalogue.weapons.size()));
    for (int i = 0; i < scanned; ++i)
        if (catalogue.weapons[i] && catalogue.weapons[i]->owned) candidates.push_back(i);
    // Drawn even when there is no candidate, so the later draws keep their place in the sequence.
    const double rifleDraw = random();
    // No owned rifle among them (a damaged save): the first rifle.
    const int wpnID = candidates.empty()
                          ? 0
                          : candidates[std::clamp(floorOf(rifleDraw * double(candidates.size())), 0,
                                                  int(candidates.size()) - 1)];
    drop.wpnID = wpnID;
    // Gives 1 to 4: a draw of 0.6 makes 3.4, so part 3, the scope.
    drop.partID = floorOf(random() * 4 + 1);
    drop.partLevel = partLevel;
    // Null for an empty list: the name then stays blank and the level check below is skipped.
    Weapon* rifle = wpnID < int(catalogue.weapons.size()) ? catalogue.weapons[wpnID].get() : nullptr;
    drop.wpnName = rifle ? rifle->name : "";
    drop.ic_id = drop.wpnName + " " + ChestDrop::partName(*drop.partID);
    drop.money = floorOf(random() * 8000 + 2000);
    drop.powerUpID = floorOf(random() * 3 + 1);
    drop.powerUpAmount = kPartsChestPowerUps;
    const int* level = rifle ? ChestDrop::partLevelOf(*rifle, *drop.partID) : nullptr;
    // A part the rifle already has at this level or higher is made up for with 2000 to 6999 extra
    // bucks, at the cost of one more draw.
    if (level && *level >= partLevel) {
        drop.alreadyOwn = true;
        drop.money += floorOf(random() * 5000 + 2000);
    }
}

void drawFullChest(ChestDrop& drop, const ChestDrop::Catalogue& catalogue, const ChestDrop::DrawSource& random,
                   const ChestDrop::TraceLine& trace) {
    const int count = int(catalogue.weapons.size());
    // Stays 0 when no rifle is owned, so the draw then starts at index 1.
    int highest = 0;
    for (int i = count - 1; i >= 0; --i) {
        trace("i: " + std::to_string(i));
        if (catalogue.weapons[i] && catalogue.weapons[i]->owned) {
            highest = i;
            trace("highestWeaponOwned: " + std::to_string(i));
            break;
        }
    }
    // Picks among the rifles past the highest owned: with 10 rifles and highest 4, a draw of 0.5
    // gives 5 + floor(2.5) = 7.
    int wpnID = highest + 1 + floorOf(random() * double(count - highest - 1));
    // When the last rifle is owned the sum equals count, one past the end; this brings it back to
    // the last rifle.
    wpnID = std::max(0, std::min(wpnID, count - 1));
    drop.wpnID = wpnID;
    const Weapon* rifle = wpnID < count ? catalogue.weapons[wpnID].get() : nullptr;
    drop.wpnName = rifle ? rifle->name : "";
    const int price = rifle ? rifle->price : 0;
    trace("chestDropObject.wpnID: " + std::to_string(wpnID));
    trace("wpnObjectArray[chestDropObject.wpnID].price: " + std::to_string(price));
    const int value = catalogue.chestFullWeaponPrice * catalogue.bucksPerGoldRate;
    trace("chestFullWpnValueInBucks: " + std::to_string(value));
    // A rifle priced below the chest's value adds the gap in bucks: value 9000 and price 6000 add
    // 3000. A dearer one adds nothing.
    const int compensation = std::max(0, value - price);
    trace("moneyToComp full chest: " + std::to_string(compensation));
    drop.money = floorOf(random() * 5000 + 8000) + compensation;
    drop.powerUpID = floorOf(random() * 3 + 1);
    drop.powerUpAmount = kFullChestPowerUps;
    trace("total money in chest: " + std::to_string(drop.money));
}

}  // namespace

ChestDrop ChestDrop::draw(int partLevel, const std::string& chestType, const Catalogue& catalogue,
                          const DrawSource& random, const TraceLine& trace) {
    ChestDrop drop;
    drop.chestType = chestType;
    if (chestType == "parts") drawPartsChest(drop, partLevel, catalogue, random);
    else if (chestType == "full" && !catalogue.weapons.empty()) drawFullChest(drop, catalogue, random, trace);
    return drop;
}

std::string ChestDrop::partName(int partID) {
    switch (partID) {
    case 1: return "Stock";
    case 2: return "Frame";
    case 3: return "Scope";
    case 4: return "Mag";
    default: return "none";
    }
}

// The pointer leads into the weapon itself, so a write through it changes the rifle.
int* ChestDrop::partLevelOf(Weapon& weapon, int partID) {
    switch (partID) {
    case 1: return &weapon.stock_lvl;
    case 2: return &weapon.frame_lvl;
    case 3: return &weapon.scope_lvl;
    case 4: return &weapon.mag_lvl;
    default: return nullptr;
    }
}

}  // namespace longshot
