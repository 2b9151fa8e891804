#pragma once

#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "popups/genericPopupHolder_4.h"
#include "support/GameTestPlayer.h"
#include "weapons/screen_weapons_193.h"

namespace shop_tests {

// From the hub into the rifle shop's desk.
inline longshot::screen_weapons_193& enterShop(testing_support::GameTestPlayer& p) {
    p.tap("root.btn_weapon");
    p.advanceFrames(2);
    longshot::screen_weapons_193* shop = p.main().weaponsScreen();
    if (!shop) throw std::runtime_error("the rifle shop is not on the stage");
    return *shop;
}

// From the hub through the desk into the arsenal.
inline longshot::screen_weapons_193& enterArsenal(testing_support::GameTestPlayer& p) {
    longshot::screen_weapons_193& shop = enterShop(p);
    p.tap("root.screens_weapons.arsenal_btn");
    p.advanceFrames(2);
    return shop;
}

// From the hub through the desk into the upgrades.
inline longshot::screen_weapons_193& enterUpgrades(testing_support::GameTestPlayer& p) {
    longshot::screen_weapons_193& shop = enterShop(p);
    p.tap("root.screens_weapons.upgrades_btn");
    p.advanceFrames(2);
    return shop;
}

inline longshot::Weapon& rifle(testing_support::GameTestPlayer& p, int index) {
    return *(*p.main().wpnObjectArray)[index];
}

// The kind the popup shows, or "" while it is closed.
inline std::string popupKind(testing_support::GameTestPlayer& p) {
    auto* holder = p.main().genericPopup1.get();
    if (!holder || holder->currentFrameInTimeline() == 1 || !holder->genericPopupContent) return "";
    return holder->genericPopupContent->currentFrameLabel().value_or("");
}

inline std::string text(const platform::MovieClip& clip, const std::string& name) {
    return clip.child<platform::TextField>(name).text();
}

}  // namespace shop_tests
