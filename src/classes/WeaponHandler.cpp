/*
 * Builds the fixed rifle catalogue: the constructor creates the shared list, then appends the
 * rifles one by one through createWeapon. The order of those calls sets the indexes, from 0 for
 * The Huntsman to 9 for Long Boi, so a rifle inserted in the middle renumbers those after it. The
 * rows are positional: six stat tables (power, stability, maxZoom, firerate, recoil, magSize),
 * then four price tables (frame, stock, scope, mag).
 */
#include "classes/WeaponHandler.h"

#include <utility>

namespace longshot {

// Stat tables: index 0 holds 0, index n the stat at part level n (1 to 4).
// Price tables: index 0 holds 0, index n the bucks price of part level n (1 to 3).
WeaponHandler::WeaponHandler() : wpnsArray(std::make_shared<WeaponList>()) {
    // This is the one rifle created as owned and equipped. To read a row: its power is 15 at level
    // 3 and 60 at level 4, and its frame price at index 3 is 1125. Price tables end at index 3, so
    // a price lookup with level 4 would read past the end.
    createWeapon("The Huntsman", true, true, false, 2100,
                 {0, 5, 10, 15, 60}, {0, 4, 8, 15, 60}, {0, 4, 10, 15, 60},
                 {0, 100, 95, 90, 70}, {0, 10, 20, 30, 60}, {0, 1, 2, 3, 5},
                 {0, 600, 600, 1125}, {0, 750, 650, 1125}, {0, 600, 400, 475}, {0, 150, 150, 225});
    // Firerate numbers fall as the level rises (90, 80, 70, 60 here) in all ten rows, while the
    // other five stats grow, so a comparison of levels must allow for the opposite direction.
    createWeapon("The Professional", false, false, false, 8025,
                 {0, 13, 25, 40, 160}, {0, 20, 30, 40, 160}, {0, 20, 35, 40, 160},
                 {0, 90, 80, 70, 60}, {0, 15, 25, 35, 80}, {0, 2, 3, 5, 8},
                 {0, 3000, 2250, 3000}, {0, 1875, 1875, 2812}, {0, 3000, 2625, 3000}, {0, 250, 250, 375});
    // The name holds a non-ASCII letter: in UTF-8 its eight characters take nine bytes, so size()
    // is not its letter count.
    createWeapon("The Hülk", false, false, false, 14000,
                 {0, 75, 98, 120, 480}, {0, 45, 53, 60, 240}, {0, 65, 73, 80, 320},
                 {0, 95, 93, 90, 80}, {0, 25, 33, 40, 160}, {0, 5, 6, 7, 10},
                 {0, 3750, 3375, 4500}, {0, 4600, 4537, 7000}, {0, 5250, 3375, 4875}, {0, 400, 300, 400});
    createWeapon("The Russian", false, false, false, 40000,
                 {0, 100, 140, 200, 600}, {0, 100, 135, 180, 720}, {0, 85, 95, 120, 350},
                 {0, 60, 50, 40, 20}, {0, 45, 70, 90, 360}, {0, 5, 6, 12, 20},
                 {0, 14250, 9000, 11250}, {0, 12000, 11700, 17500}, {0, 14250, 9000, 11250}, {0, 1500, 900, 1800});
    createWeapon("The Silence", false, false, false, 99500,
                 {0, 195, 400, 585, 2340}, {0, 240, 300, 375, 1500}, {0, 210, 300, 450, 1800},
                 {0, 70, 60, 50, 40}, {0, 140, 320, 500, 2000}, {0, 3, 5, 10, 16},
                 {0, 35000, 22500, 28200}, {0, 29000, 29000, 43850}, {0, 35600, 22500, 28125}, {0, 1600, 1050, 2100});
    createWeapon("The Badass", false, false, false, 119500,
                 {0, 300, 500, 700, 2800}, {0, 285, 360, 450, 1800}, {0, 285, 360, 500, 1200},
                 {0, 75, 50, 45, 30}, {0, 270, 550, 780, 3120}, {0, 8, 10, 30, 50},
                 {0, 42750, 27000, 33750}, {0, 35000, 34500, 52500}, {0, 42000, 27000, 33750}, {0, 3200, 2800, 7500});
    // Stats don't all grow with the rifle's price: recoil starts at 10 here, after 270 for the
    // cheaper rifle before it.
    createWeapon("The Safari", false, false, false, 145000,
                 {0, 600, 700, 800, 3200}, {0, 500, 600, 700, 2100}, {0, 800, 900, 1000, 3000},
                 {0, 100, 95, 90, 80}, {0, 10, 25, 50, 200}, {0, 1, 3, 5, 10},
                 {0, 51300, 32400, 40500}, {0, 51300, 32500, 63000}, {0, 51300, 32000, 37500}, {0, 4000, 6000, 6000});
    createWeapon("The Swift", false, false, false, 199500,
                 {0, 950, 1250, 1600, 4500}, {0, 950, 1650, 1800, 3200}, {0, 700, 800, 975, 1500},
                 {0, 30, 15, 5, 2}, {0, 650, 1100, 1550, 6200}, {0, 5, 7, 15, 25},
                 {0, 42750, 27000, 33750}, {0, 105000, 71250, 78750}, {0, 99000, 57500, 62500}, {0, 16000, 12500, 20000});
    createWeapon("The Olympic", false, false, false, 250000,
                 {0, 1400, 1650, 1850, 7000}, {0, 1550, 1700, 2000, 8000}, {0, 1250, 1500, 1800, 5300},
                 {0, 65, 52, 38, 30}, {0, 900, 1100, 1200, 2400}, {0, 1, 2, 3, 8},
                 {0, 46500, 51000, 60000}, {0, 42000, 49500, 55500}, {0, 37500, 45000, 54000}, {0, 4100, 8500, 12000});
    // The mag price at index 1 is 0, the one zero in the catalogue at a real level, so a zero
    // price can't serve as a sign of a missing entry.
    createWeapon("Long Boi", false, false, false, 349000,
                 {0, 2000, 2250, 2500, 10000}, {0, 1000, 1150, 1300, 3000}, {0, 850, 950, 1100, 3200},
                 {0, 95, 90, 85, 70}, {0, 1600, 1670, 1850, 7150}, {0, 3, 5, 8, 16},
                 {0, 30000, 45000, 64900}, {0, 60000, 67500, 75000}, {0, 25500, 28500, 33000}, {0, 0, 9500, 14500});
}

void WeaponHandler::createWeapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int price,
                                 Weapon::Table wpn_powerArray, Weapon::Table wpn_stabilityArray,
                                 Weapon::Table wpn_maxZoomArray, Weapon::Table wpn_firerateArray,
                                 Weapon::Table wpn_recoilArray, Weapon::Table wpn_magSizeArray,
                                 Weapon::Table framePrice, Weapon::Table stockPrice, Weapon::Table scopePrice,
                                 Weapon::Table magPrice) {
    // Appending gives the new rifle the next index. The by-value arguments are moved on, so they
    // must not be read after this call.
    wpnsArray->push_back(std::make_shared<Weapon>(
        std::move(name), owned, equipped, lockedFromBeginning, price, std::move(wpn_powerArray),
        std::move(wpn_stabilityArray), std::move(wpn_maxZoomArray), std::move(wpn_firerateArray),
        std::move(wpn_recoilArray), std::move(wpn_magSizeArray), std::move(framePrice), std::move(stockPrice),
        std::move(scopePrice), std::move(magPrice)));
}

}  // namespace longshot
