#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "store/StoreCard.h"

namespace longshot {

// A package card of the store's packages page.
class iAP_btn_Packages_148 : public StoreCard {
public:
    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
    platform::NamedChild<platform::MovieClip> holder_image{this, "holder_image"};
    platform::NamedChild<platform::DisplayObject> purchased_mc{this, "purchased_mc"};
    platform::NamedChild<platform::MovieClip> board{this, "board"};
    // The store id this card sells (the store's own entry when it lists it).
    std::string productID;
};

}  // namespace longshot
