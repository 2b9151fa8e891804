/*
 * Finds the round icons by name, counting up from "r1", and sets each one's visibility and frame.
 */
#include "mission/hud/bullets_381.h"

#include <string>

namespace longshot {

bullets_381::bullets_381() { addFrameScript(0, &bullets_381::frame1); }

void bullets_381::frame1() { stop(); }

platform::MovieClip* bullets_381::round(int n) const {
    std::string name = "r";
    name += std::to_string(n);  // not "r" + ...: GCC 12 at -O3 warns of a false overlap there
    return childOrNull<platform::MovieClip>(name);
}

// Counts to the first gap: with r1, r2 and r4 the answer is 2.
int bullets_381::roundIcons() const {
    int n = 0;
    while (round(n + 1)) ++n;
    return n;
}

// With six icons, showRounds(3, 5) shows r1 to r3 loaded and r4 and r5 spent, and hides r6.
void bullets_381::showRounds(int loaded, int size) {
    for (int n = 1; platform::MovieClip* icon = round(n); ++n) {
        icon->setVisible(n <= size);
        icon->gotoAndStop(n <= loaded ? "loaded" : "spent");
    }
}

}  // namespace longshot
