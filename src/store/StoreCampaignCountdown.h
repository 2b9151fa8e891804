#pragma once

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace platform {
class Timer;
}

namespace longshot {

// What the two campaign countdowns share (the player bar's board and a gold
// card's ribbon): a one-second tick from their arrival on the countdown
// frame, the time left written into both time fields, and a clean-up on
// removal or at the campaign's end.
class StoreCampaignCountdown : public platform::MovieClip {
public:
    ~StoreCampaignCountdown() override;

    void cleanUpIcSaved(platform::Event& event);
    void cleanUpIcSaved_function();

    platform::NamedChild<platform::TextField> limitedOffer_time_txt{this, "limitedOffer_time_txt"};
    platform::NamedChild<platform::TextField> limitedOffer_time_txt2{this, "limitedOffer_time_txt2"};

protected:
    // Starts the tick, listens for the removal and ticks once at once.
    void startCountdown();
    // The campaign's time left, into both time fields.
    void writeTimeLeft();
    // One tick of the countdown.
    virtual void getTimeString() = 0;

private:
    void onTick(platform::Event& event);
    std::shared_ptr<platform::Timer> iapCampaignTimeStringInterval;
};

}  // namespace longshot
