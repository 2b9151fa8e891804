/*
 * Registers the rifle shop's scripted classes, then the plain clips from weaponClips(). The
 * compiler checks the class in each line but not the symbol name beside it, so a rename must
 * update both.
 */
#include "weapons/WeaponSymbols.h"

#include "platform/library/SymbolRegistry.h"
#include "weapons/anim_tutorialGuide2_105.h"
#include "weapons/btn_arsenalWpn.h"
#include "weapons/btn_upgrades.h"
#include "weapons/popup_confirmation_196.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

void registerWeapons(platform::SymbolRegistry& registry) {
    registry.add<screen_weapons_193>("screen_weapons_193");
    registry.add<popup_confirmation_196>("popup_confirmation_196");
    registry.add<btn_arsenalWpn>("btn_arsenalWpn");
    registry.add<btn_upgrades>("btn_upgrades");
    registry.add<anim_tutorialGuide2_105>("anim_tutorialGuide2_105");
    registry.add(weaponClips());
}

}  // namespace longshot
