#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The bar drinker of the first mission. Frames: 1 "idle", 2 "react" (his
// alert, which ends back on "idle"), 3 "death". Frame 1 registers him only
// into an empty target list, so coming back to "idle" never registers him
// twice.
class target_drinkingbeer_all : public platform::MovieClip {
public:
    target_drinkingbeer_all();

    void frame1();

    platform::NamedChild<platform::MovieClip> s{this, "s"};
};

}  // namespace longshot
