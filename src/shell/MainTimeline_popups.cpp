// The popup launcher.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::promptTOFPP() {
    if (termsAndppAccepted) return;
    stop();
    genericPopup("acceptTOFPP", 0, "");
}

// Opens the generic popup on `kind`: the holder's frame 2 sends its content
// to the kind's frame.
void MainTimeline::genericPopup(const std::string& kind, int value, const std::string& text) {
    setCrashTags("genericPopup_" + kind);
    popupContent = kind;
    genericPopupValue = value;
    if (!genericPopup1) return;
    genericPopup1->string2 = text;
    genericPopup1->gotoAndPlay(2);
}

}  // namespace longshot
