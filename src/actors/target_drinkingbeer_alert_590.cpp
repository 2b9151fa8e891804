/*
 * Sends the parent clip back to its "idle" label when this clip's last frame is reached.
 */
#include "actors/target_drinkingbeer_alert_590.h"

#include "platform/events/ScriptError.h"

namespace longshot {

target_drinkingbeer_alert_590::target_drinkingbeer_alert_590() {
    addFrameScript(163, &target_drinkingbeer_alert_590::frame164);
}

void target_drinkingbeer_alert_590::frame164() {
    platform::MovieClip* container = parent() ? parent()->asMovieClip() : nullptr;
    // A missing parent and one that is not a movie clip both end here.
    if (!container) throw platform::ScriptError::nullReference("parent");
    container->gotoAndStop("idle");
}

}  // namespace longshot
