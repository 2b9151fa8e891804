#include "popups/genericPopupHolder_4.h"

#include "core/MainTimeline.h"

namespace longshot {

namespace {

bool hasLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& frameLabel : clip.currentScene().labels)
        if (frameLabel.name == label) return true;
    return false;
}

}  // namespace

genericPopupHolder_4::genericPopupHolder_4() {
    addFrameScript(0, &genericPopupHolder_4::frame1, 1, &genericPopupHolder_4::frame2, 9,
                   &genericPopupHolder_4::frame10);
}

void genericPopupHolder_4::frame1() { stop(); }

void genericPopupHolder_4::frame2() {
    const std::string& kind = MainTimeline::root().popupContent;
    // Kinds whose content frame does not exist yet show the empty panel.
    if (hasLabel(*genericPopupContent, kind)) genericPopupContent->gotoAndStop(kind);
}

void genericPopupHolder_4::frame10() { stop(); }

}  // namespace longshot
