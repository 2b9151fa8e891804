/*
 * Names the children of a gold card that screen_iAP_136 fills, shows or hides; waiting for a
 * purchase is inherited from StoreCard.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "store/StoreCard.h"

namespace longshot {

// A gold pack card of the store's gold page, made by code.
class iAP_btn : public StoreCard {
public:
    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::TextField> amount_txt{this, "amount_txt"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
    // Its frame label is the product id: the screen sets it when building the card and reads it
    // back on a tap to know what to buy.
    platform::NamedChild<platform::MovieClip> holder_image{this, "holder_image"};
    platform::NamedChild<platform::MovieClip> ic_saved{this, "ic_saved"};
    platform::NamedChild<platform::DisplayObject> ic_limitedOffer{this, "ic_limitedOffer"};
    platform::NamedChild<platform::MovieClip> anim_highlighter{this, "anim_highlighter"};
};

}  // namespace longshot
