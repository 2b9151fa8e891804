#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

// The hub button of special offer 1: while the offer runs it shows the time
// left, ticking every second, and a tap opens the offer; otherwise hidden.
class btn_specialOffer_128 : public platform::MovieClip {
public:
    btn_specialOffer_128();
    ~btn_specialOffer_128() override;

    void frame1();
    // Shown with its countdown and tap while the offer runs (one interval at
    // most); otherwise cleaned up and hidden.
    virtual void refreshButton();
    virtual void showTimeCount();
    virtual void goSpecialOffer(platform::Event& event);
    void onRemoved(platform::Event& event);
    virtual void cleanUp();

    // "Hh Mm Ss", or "Mm Ss" with no hours left.
    static std::string countdownText(int hours, int minutes, int seconds);

    platform::NamedChild<platform::TextField> time_txt{this, "time_txt"};
    unsigned mySpecialOfferTimer = 0;

protected:
    void show(const std::string& text);
};

}  // namespace longshot
