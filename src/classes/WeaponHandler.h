/*
 * Declares the rifle catalogue and the list type that holds it, with shared pointers so that other
 * code can keep a rifle or the whole list.
 */
#pragma once

#include <memory>
#include <vector>

#include "classes/Weapon.h"

namespace longshot {

using WeaponList = std::vector<std::shared_ptr<Weapon>>;

// The ten rifles in catalogue order; the index is the rifle's identity.
class WeaponHandler {
public:
    WeaponHandler();

    // Appends one rifle at the end of wpnsArray; it does not look for an existing rifle of the
    // same name.
    void createWeapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int price,
                      Weapon::Table wpn_powerArray, Weapon::Table wpn_stabilityArray,
                      Weapon::Table wpn_maxZoomArray, Weapon::Table wpn_firerateArray,
                      Weapon::Table wpn_recoilArray, Weapon::Table wpn_magSizeArray,
                      Weapon::Table framePrice, Weapon::Table stockPrice, Weapon::Table scopePrice,
                      Weapon::Table magPrice);

    int numberOfWeapons = 0;
    // Created before the first createWeapon call, which dereferences it unchecked.
    std::shared_ptr<WeaponList> wpnsArray;
};

}  // namespace longshot
