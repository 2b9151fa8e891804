#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The rifle shop's symbols: the classes, then the plain clips (rows in WeaponClips.cpp).
void registerWeapons(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> weaponClips();

}  // namespace longshot
