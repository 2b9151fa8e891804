#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

class genericPopupContent_6;

// The landing page of a special offer, in the popup content's frame of its
// kind ("specialOffer" or "specialOffer2"): the rifle, the store's price and
// BUY once the store lists the product, NO THANKS to the decline question.
class store_offer_landing : public platform::MovieClip {
public:
    store_offer_landing();
    ~store_offer_landing() override;

    void frame1();
    void iAP_specialOffer_checker();
    void iAP_specialOffer_checker2();
    void viewiAPProducts();
    void viewiAPProducts2();
    void buySpecialOffer(platform::Event& event);
    void buySpecialOffer2(platform::Event& event);
    void closeOffer(platform::Event& event);
    void closeOffer2(platform::Event& event);
    void cleanUpSpecialLanding_exc();
    void cleanUpSpecialLanding_exc2();
    void cleanUpOnRemoved(platform::Event& event);
    void cleanUpOnRemoved2(platform::Event& event);

    // The 100 ms availability checks.
    unsigned specialOfferRefresher = 0;
    unsigned specialOfferRefresher2 = 0;
    // The product as the store lists it.
    std::string productID;
    std::string productID_spec2;
    std::string price;
    std::string price_spec2;

    platform::NamedChild<platform::MovieClip> wpn_holder{this, "wpn_holder"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
    platform::NamedChild<platform::TextField> price_txt2{this, "price_txt2"};
    platform::NamedChild<platform::MovieClip> buy_btn{this, "buy_btn"};
    platform::NamedChild<platform::MovieClip> no_btn{this, "no_btn"};
    platform::NamedChild<platform::SimpleButton> cover{this, "cover"};
    platform::NamedChild<platform::MovieClip> loading_mc{this, "loading_mc"};

private:
    // 1 or 2, from the kind shown.
    int offer_ = 1;
    bool second() const { return offer_ == 2; }
    std::string tag(const std::string& method) const;
    void check();
    void view();
    void buy();
    void close();
    void cleanUp();
};

}  // namespace longshot
