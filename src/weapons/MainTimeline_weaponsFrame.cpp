// The weapons frame of the main timeline, where the rifle shop stands.
#include <string>

#include "classes/PerformanceHub.h"
#include "core/MainTimeline.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

void MainTimeline::frame45() {
    const std::string label = currentFrameLabel().value_or("");
    if (performanceHub) performanceHub->startLatencyCheck(label);
    stop();
    // A handler that does nothing replaces the one from an earlier purchase, and the shortfall is
    // dropped with it, so neither carries over into this visit.
    purchaseSuccess = [](bool, int) {};
    shortfallPurchase.reset();
    val_firerate_Max = 100;
    val_firerate_MaxText = 100;
    if (device == "iPhoneX") {
        for (auto* square : {blackSquare_left.get(), blackSquare_right.get(), blackSquare_top.get(),
                             blackSquare_bottom.get()})
            if (square) square->setVisible(false);
    }
    if (performanceHub) performanceHub->finishLatencyCheck(label);
}

// Null when no screen is there or it is of another class, so callers test the result before using
// it.
screen_weapons_193* MainTimeline::weaponsScreen() const {
    return dynamic_cast<screen_weapons_193*>(screens_weapons.get());
}

}  // namespace longshot
