#pragma once

#include <cstddef>

#include "classes/Weapon.h"

// Shared numbers of the rifle shop's pages.
namespace longshot::shop {

// Positions on tall iPhones, around the screen's centre.
inline constexpr double kIPhoneXGoldX = 297;
inline constexpr double kIPhoneXActionX = 506;
inline constexpr double kIPhoneXStatsX = 488;
inline constexpr double kIPhoneXRifleScale = 1.2;
inline constexpr double kIPhoneXRifleX = -150;

// A rifle's per-level table read at `level`; past either end it counts as 0.
inline int tableEntry(const Weapon::Table& table, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
    return table[level];
}

}  // namespace longshot::shop
