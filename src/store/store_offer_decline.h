#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

// The question before a special offer is left, in the popup content's frame
// of its kind ("confirm_declineoffer" or "confirm_declineoffer2"): the time
// left, counting down every second, LEAVE, and BACK TO OFFER.
class store_offer_decline : public platform::MovieClip {
public:
    store_offer_decline();
    ~store_offer_decline() override;

    void frame1();
    void updateUIInf();
    void updateUIInf2();
    void exitOffer(platform::Event& event);
    void exitOffer2(platform::Event& event);
    void goBackToOffer(platform::Event& event);
    void goBackToOffer2(platform::Event& event);
    void cleanUpSpecialOffer_exc();
    void cleanUpSpecialOffer_exc2();
    void cleanUpSpecialOffer(platform::Event& event);
    void cleanUpSpecialOffer2(platform::Event& event);

    // The 1000 ms countdowns.
    unsigned specialOfferTimeShower = 0;
    unsigned specialOffer2TimeShower = 0;

    platform::NamedChild<platform::TextField> time_txt{this, "time_txt"};
    platform::NamedChild<platform::MovieClip> yes_btn{this, "yes_btn"};
    platform::NamedChild<platform::MovieClip> no_btn{this, "no_btn"};

private:
    int offer_ = 1;
    bool second() const { return offer_ == 2; }
    std::string tag(const std::string& method) const;
    void countdown();
    void leave();
    void back();
    void cleanUp();
};

}  // namespace longshot
