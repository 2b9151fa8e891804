#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// "Level " and the player's level, fading in.
class level_txt_anim_71 : public platform::MovieClip {
public:
    level_txt_anim_71();

    void frame1();
    void frame20();

    // Writes the level of the player's experience as it stands now.
    void showLevel();

    platform::NamedChild<platform::TextField> lvl_txt{this, "lvl_txt"};
};

}  // namespace longshot
