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

// The ribbon of a gold card: its value badge, or on "campaign" the time the
// store campaign has left, ticking every second until the campaign ends.
class iAP_ic_savedBanner_145 : public platform::MovieClip {
public:
    iAP_ic_savedBanner_145();
    ~iAP_ic_savedBanner_145() override;

    void frame1();
    void frameCampaign();
    void tick(platform::Event& event);
    void onRemoved(platform::Event& event);
    void cleanUp();

    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};
    platform::NamedChild<platform::TextField> limitedOffer_time_txt{this, "limitedOffer_time_txt"};
    platform::NamedChild<platform::TextField> limitedOffer_time_txt2{this, "limitedOffer_time_txt2"};

private:
    std::shared_ptr<platform::Timer> timer_;
};

}  // namespace longshot
