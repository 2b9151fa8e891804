/*
 * Binds the store's symbol names to what is built for them: registerStore adds a class for the
 * symbols that have behaviour of their own, then passes on the list from storeClips for those that
 * need no class. Code elsewhere asks for a symbol by its name, as the store screen does for its
 * gold cards.
 */
#include "store/StoreSymbols.h"

#include "platform/library/SymbolRegistry.h"
#include "store/board_limitedOffer_118.h"
#include "store/iAP_btn.h"
#include "store/iAP_btn_Packages_148.h"
#include "store/iAP_ic_savedBanner_145.h"
#include "store/screen_iAP_136.h"
#include "store/store_celebration_gold.h"
#include "store/store_celebration_rifle.h"
#include "store/store_celebration_supporter.h"
#include "store/store_offer_decline.h"
#include "store/store_offer_landing.h"

namespace longshot {

std::vector<platform::PlainClip> storeClips() {
    using namespace platform::moves;
    // A clip listed here carries one move, a stop on frame 1, which holds it there until other
    // code picks a frame.
    return {
        {"iAP_btn_freeGold_153", {stop(1)}},
        {"store_offer_buy_btn", {stop(1)}},
        {"store_offer_no_btn", {stop(1)}},
        {"store_offer_back_btn", {stop(1)}},
        {"store_offer_leave_btn", {stop(1)}},
        {"iAP_freeGold_image_holder_154", {stop(1)}},
        {"iAP_image_holder_store", {stop(1)}},
        {"iAPPacakges_image_holder_149", {stop(1)}},
        {"store_price_plate", {stop(1)}},
        {"store_tab_freeGold", {stop(1)}},
        {"store_tab_gold", {stop(1)}},
        {"store_tab_packages", {stop(1)}},
    };
}

void registerStore(platform::SymbolRegistry& registry) {
    registry.add<screen_iAP_136>("screen_iAP_136");
    // screen_iAP_136 passes this exact string to createSymbol and casts the result to iAP_btn, so
    // the name and the class must stay paired; on a mismatch it skips the card.
    registry.add<iAP_btn>("iAP_btn");
    registry.add<iAP_btn_Packages_148>("iAP_btn_Packages_148");
    registry.add<iAP_ic_savedBanner_145>("iAP_ic_savedBanner_145");
    registry.add<store_celebration_gold>("store_celebration_gold");
    registry.add<store_celebration_rifle>("store_celebration_rifle");
    registry.add<store_celebration_supporter>("store_celebration_supporter");
    registry.add<store_offer_landing>("store_offer_landing");
    registry.add<board_limitedOffer_118>("board_limitedOffer_118");
    registry.add<store_offer_decline>("store_offer_decline");
    registry.add(storeClips());
}

}  // namespace longshot
