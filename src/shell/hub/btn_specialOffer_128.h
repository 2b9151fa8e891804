#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

// The hub button of special offer 1: shows the time the offer has left and
// hides itself while the offer is not running. It keeps its countdown
// current while it is on the stage.
class btn_specialOffer_128 : public platform::MovieClip {
public:
    btn_specialOffer_128();

    void frame1();
    // Re-reads the offer's time left: shown with "Xh Ym Zs", hidden at 0 or less.
    void refreshButton();

    // "Xh Ym Zs" without leading zeros.
    static std::string countdownText(int seconds);

    platform::NamedChild<platform::TextField> time_txt{this, "time_txt"};

protected:
    // Seconds the offer has left; 0 or less when it is not running.
    virtual int timeLeft() const;

private:
    void onAdded(platform::Event& event);
    void onRemoved(platform::Event& event);
    void onEnterFrame(platform::Event& event);

    int shownSeconds_ = -1;
};

}  // namespace longshot
