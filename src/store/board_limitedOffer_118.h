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

// The player bar's campaign board: idle on frame 1; on frame 2 the time the
// store campaign has left, ticking every second. When the campaign is over it
// stops and has the player bar update itself, which hides it.
class board_limitedOffer_118 : public platform::MovieClip {
public:
    board_limitedOffer_118();
    ~board_limitedOffer_118() override;

    void frame1();
    void frame2();
    void getTimeString(platform::Event& event);
    void cleanUpIcSaved(platform::Event& event);
    void cleanUpIcSaved_function();

    platform::NamedChild<platform::TextField> limitedOffer_time_txt{this, "limitedOffer_time_txt"};
    platform::NamedChild<platform::TextField> limitedOffer_time_txt2{this, "limitedOffer_time_txt2"};

private:
    std::shared_ptr<platform::Timer> iapCampaignTimeStringInterval;
};

}  // namespace longshot
