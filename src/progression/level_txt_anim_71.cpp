/*
 * Writes the player's level into a text on the clip's first frame, working it out from the
 * experience total, and halts the clip on its twentieth frame.
 */
#include "progression/level_txt_anim_71.h"

#include "core/MainTimeline.h"

namespace longshot {

level_txt_anim_71::level_txt_anim_71() {
    addFrameScript(0, &level_txt_anim_71::frame1, 19, &level_txt_anim_71::frame20);
}

void level_txt_anim_71::frame1() { showLevel(); }

void level_txt_anim_71::showLevel() {
    const MainTimeline& root = MainTimeline::root();
    if (lvl_txt) lvl_txt->setText("Level " + std::to_string(root.getLevelfromXP(Value(root.xp))));
}

// The text rests once it has faded in.
void level_txt_anim_71::frame20() { stop(); }

}  // namespace longshot
