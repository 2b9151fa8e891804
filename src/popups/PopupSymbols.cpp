/*
 * Ties the popup classes to their symbol names in the given registry, then adds the rows of
 * popupClips() through the overload for plain clips, whose frame scripts are listed as data
 * instead of written as methods.
 */
#include "popups/PopupSymbols.h"

#include "popups/bonusPopupContent_415.h"
#include "popups/bonusPopupHolder_414.h"
#include "popups/credits_holder_157.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

void registerPopups(platform::SymbolRegistry& registry) {
    registry.add<genericPopupHolder_4>("genericPopupHolder_4");
    registry.add<genericPopupContent_6>("genericPopupContent_6");
    registry.add<bonusPopupHolder_414>("bonusPopupHolder_414");
    registry.add<bonusPopupContent_415>("bonusPopupContent_415");
    registry.add<credits_holder_157>("credits_holder_157");
    registry.add(popupClips());
}

}  // namespace longshot
