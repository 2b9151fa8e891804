#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace longshot {

// One rifle: ownership, part levels, per-level stat tables (index 0 holds 0)
// and per-level part prices.
class Weapon {
public:
    using Table = std::vector<int>;

    Weapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int price,
           Table wpn_powerArray, Table wpn_stabilityArray, Table wpn_maxZoomArray, Table wpn_firerateArray,
           Table wpn_recoilArray, Table wpn_magSizeArray, Table framePrice, Table stockPrice,
           Table scopePrice, Table magPrice);

    // The record as a plain Object, for state dumps.
    platform::Value toValue() const;

    std::string name;
    bool owned;
    bool equipped;
    bool lockedFromBeginning;
    int price;
    int stock_lvl = 1;
    int frame_lvl = 1;
    int scope_lvl = 1;
    int mag_lvl = 1;
    Table wpn_powerArray;
    Table wpn_stabilityArray;
    Table wpn_maxZoomArray;
    Table wpn_firerateArray;
    Table wpn_recoilArray;
    Table wpn_magSizeArray;
    Table framePrice;
    Table stockPrice;
    Table scopePrice;
    Table magPrice;
};

}  // namespace longshot
