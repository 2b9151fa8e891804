#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "store/StoreCampaignCountdown.h"

namespace longshot {

// The ribbon of a gold card: its value badge, or on "campaign" the time the
// store campaign has left, ticking every second until the campaign ends.
class iAP_ic_savedBanner_145 : public StoreCampaignCountdown {
public:
    iAP_ic_savedBanner_145();

    void frame1();
    void frameCampaign();

    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};

protected:
    void getTimeString() override;
};

}  // namespace longshot
