// The popup launchers.
#include "core/MainTimeline.h"
#include "popups/PopupQueue.h"
#include "popups/bonusPopupHolder_414.h"

namespace longshot {

void MainTimeline::promptTOFPP() {
    if (termsAndppAccepted) return;
    stop();
    genericPopup("acceptTOFPP", 0, "");
}

// Asks for the generic popup of `kind`. It shows at once when no popup is
// up; otherwise it waits its turn (see PopupQueue), and its kind, value and
// text reach popupContent, genericPopupValue and string2 when it shows.
void MainTimeline::genericPopup(const std::string& kind, int value, const std::string& text) {
    setCrashTags("genericPopup_" + kind);
    if (kind == "debug" && !devMode) {
        log("genericPopup: the developer panel needs developer mode");
        return;
    }
    PopupQueue::current().request({kind, value, text});
}

void MainTimeline::bonusPopup(const std::string& kind) {
    log("bonusPopup fired");
    setCrashTags("bonusPopup: " + kind);
    auto* holder = dynamic_cast<bonusPopupHolder_414*>(bonusPopup_mc.get());
    if (!holder) return;
    // One chest at a time: switching the shown one would skip its clean-up,
    // mid-purchase or mid-reveal.
    if (holder->currentFrameInTimeline() != 1) {
        log("bonusPopup: a chest popup is already open; " + kind + " ignored");
        return;
    }
    holder->bonusContent = kind;
    holder->gotoAndPlay(2);
    log("popupMc != null");
}

}  // namespace longshot
