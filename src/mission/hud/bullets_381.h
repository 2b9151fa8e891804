#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The magazine beside the ammo count: one round icon per round ("r1", "r2",
// …, each with the frames "loaded" and "spent"), as many shown as the
// magazine holds, the spent ones dimmed.
class bullets_381 : public platform::MovieClip {
public:
    bullets_381();

    void frame1();
    // Shows `size` rounds of which the first `loaded` are loaded; the other
    // round icons are hidden. A magazine larger than the icons shows them all.
    void showRounds(int loaded, int size);
    // How many round icons the clip has.
    int roundIcons() const;

private:
    platform::MovieClip* round(int n) const;
};

}  // namespace longshot
