#pragma once

#include "store/StoreCampaignCountdown.h"

namespace longshot {

// The player bar's campaign board: idle on frame 1; on frame 2 the time the
// store campaign has left, ticking every second. When the campaign is over it
// stops and has the player bar update itself, which hides it.
class board_limitedOffer_118 : public StoreCampaignCountdown {
public:
    board_limitedOffer_118();

    void frame1();
    void frame2();

protected:
    void getTimeString() override;
};

}  // namespace longshot
