#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The zombie result's score panel: the kill score slides in and grows the
// bar, then the bar grows to the score with the difficulty, then the
// difficulty bonus row slides in.
class anim_zombieModeScore_428 : public platform::MovieClip {
public:
    anim_zombieModeScore_428();

    void frame2();
    void frame79();
    void frame87();
    void frame167();

private:
    void showKillScore();
};

}  // namespace longshot
