#include "mission/hud/bullets_381.h"

#include <string>

namespace longshot {

bullets_381::bullets_381() { addFrameScript(0, &bullets_381::frame1); }

void bullets_381::frame1() { stop(); }

platform::MovieClip* bullets_381::round(int n) const {
    platform::DisplayObject* icon = getChildByName("r" + std::to_string(n));
    return icon ? icon->asMovieClip() : nullptr;
}

int bullets_381::roundIcons() const {
    int n = 0;
    while (round(n + 1)) ++n;
    return n;
}

void bullets_381::showRounds(int loaded, int size) {
    for (int n = 1; platform::MovieClip* icon = round(n); ++n) {
        icon->setVisible(n <= size);
        icon->gotoAndStop(n <= loaded ? "loaded" : "spent");
    }
}

}  // namespace longshot
