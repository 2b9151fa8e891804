#pragma once

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/net/Browser.h"
#include "popups/genericPopupHolder_4.h"
#include "support/GameTestPlayer.h"

namespace popup_tests {

inline longshot::genericPopupHolder_4& holderOf(testing_support::GameTestPlayer& p) {
    return *p.main().genericPopup1;
}

// The kind the content shows, or "" while the popup is closed.
inline std::string kindOnScreen(testing_support::GameTestPlayer& p) {
    auto* holder = p.main().genericPopup1.get();
    if (!holder || holder->currentFrameInTimeline() == 1 || !holder->genericPopupContent) return "";
    return holder->genericPopupContent->currentFrameLabel().value_or("");
}

// A press on the cover, away from the popup's box.
inline void pressCover(testing_support::GameTestPlayer& p) {
    p.touchBegin(0, 20, 20);
    p.touchEnd(0, 20, 20);
}

// Breadcrumbs are read from the trail, emptied first.
inline void clearTrail(testing_support::GameTestPlayer& p) {
    p.main().stackTraceCap = 0;
    p.main().lastStackTrace = std::string();
}
inline std::string trail(testing_support::GameTestPlayer& p) { return p.main().lastStackTrace.value_or(""); }

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The content of the open popup (null while there is none).
inline platform::DisplayObject* contentOf(testing_support::GameTestPlayer& p) {
    return holderOf(p).genericPopupContent.get();
}

// The pages the game hands to the browser go into `opened`; the browser
// takes them when `takes`.
inline void recordPages(testing_support::GameTestPlayer& p, std::vector<std::string>& opened, bool takes = true) {
    p.runtime().service<platform::Browser>().setOpener([&opened, takes](const std::string& url) {
        opened.push_back(url);
        return takes;
    });
}

}  // namespace popup_tests
