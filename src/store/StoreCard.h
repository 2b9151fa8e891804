#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"

namespace longshot {

// A store card that waits on "processing" for the purchase it started: it
// polls every frame and goes back to frame 1 once no purchase is in progress.
class StoreCard : public platform::MovieClip {
public:
    StoreCard();

    void frame1();
    void frameProcessing();
    void checkForPurchaseProgress(platform::Event& event);
    void iAP_btnRemovedFromStage(platform::Event& event);

private:
    void stopPolling();
};

}  // namespace longshot
