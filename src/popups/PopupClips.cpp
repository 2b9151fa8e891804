#include "popups/PopupSymbols.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each: the
// symbol, then its scripted frames (numbered from 1) and what each does.
std::vector<platform::PlainClip> popupClips() {
    using namespace platform::moves;
    return {
        {"popup_toggle", {stop(1), stop(2), stop(8), stop(14)}},
        {"btn_popupNo", {stop(1)}},
        {"btn_popupWatchAd", {stop(1)}},
        {"btn_popupLater", {stop(1)}},
        {"credits_mc_158", {stop(1)}},
    };
}

}  // namespace longshot
