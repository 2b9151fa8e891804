/*
 * Builds a rifle record from its catalogue data and dumps it as a keyed object. The tables move in
 * through the constructor and are copied out entry by entry through tableValue, which leaves the
 * rifle unchanged. The part levels are not constructor arguments: they begin at their in-class
 * value of 1.
 */
#include "classes/Weapon.h"

#include <utility>

namespace longshot {

namespace {

// Copies a table in order, with the unused entry at index 0 included, so an index means the same
// level in the dump as in the rifle. An empty table gives an empty array.
platform::Value tableValue(const Weapon::Table& table) {
    platform::Value array = platform::Value::array();
    for (int entry : table) array.push(entry);
    return array;
}

}  // namespace

// All ten tables share one type, so two swapped arguments still compile; the order must match the
// declaration exactly. They are taken by value and moved, which spares a second copy.
Weapon::Weapon(std::string name_, bool owned_, bool equipped_, bool lockedFromBeginning_, int price_,
               Table wpn_powerArray_, Table wpn_stabilityArray_, Table wpn_maxZoomArray_, Table wpn_firerateArray_,
               Table wpn_recoilArray_, Table wpn_magSizeArray_, Table framePrice_, Table stockPrice_,
               Table scopePrice_, Table magPrice_)
    : name(std::move(name_)),
      owned(owned_),
      equipped(equipped_),
      lockedFromBeginning(lockedFromBeginning_),
      price(price_),
      wpn_powerArray(std::move(wpn_powerArray_)),
      wpn_stabilityArray(std::move(wpn_stabilityArray_)),
      wpn_maxZoomArray(std::move(wpn_maxZoomArray_)),
      wpn_firerateArray(std::move(wpn_firerateArray_)),
      wpn_recoilArray(std::move(wpn_recoilArray_)),
      wpn_magSizeArray(std::move(wpn_magSizeArray_)),
      framePrice(std::move(framePrice_)),
      stockPrice(std::move(stockPrice_)),
      scopePrice(std::move(scopePrice_)),
      magPrice(std::move(magPrice_)) {}

// The four part levels are written beside the full tables, so a reader can look up the current
// stat, for example the entry of wpn_powerArray at the level that applies.
platform::Value Weapon::toValue() const {
    return platform::Value::object({
        {"name", name},
        {"owned", owned},
        {"equipped", equipped},
        {"lockedFromBeginning", lockedFromBeginning},
        {"price", price},
        {"stock_lvl", stock_lvl},
        {"frame_lvl", frame_lvl},
        {"scope_lvl", scope_lvl},
        {"mag_lvl", mag_lvl},
        {"wpn_powerArray", tableValue(wpn_powerArray)},
        {"wpn_stabilityArray", tableValue(wpn_stabilityArray)},
        {"wpn_maxZoomArray", tableValue(wpn_maxZoomArray)},
        {"wpn_firerateArray", tableValue(wpn_firerateArray)},
        {"wpn_recoilArray", tableValue(wpn_recoilArray)},
        {"wpn_magSizeArray", tableValue(wpn_magSizeArray)},
        {"framePrice", tableValue(framePrice)},
        {"stockPrice", tableValue(stockPrice)},
        {"scopePrice", tableValue(scopePrice)},
        {"magPrice", tableValue(magPrice)},
    });
}

}  // namespace longshot
