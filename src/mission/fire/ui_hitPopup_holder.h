/*
 * Declares a clip with two text fields, a score and a title, reached by child name.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// The score popup of a hit.
class ui_hitPopup_holder : public platform::MovieClip {
public:
    ui_hitPopup_holder();

    // Does nothing and, unlike the frame 1 scripts of the neighbouring clips, does not stop.
    void frame1();

    platform::NamedChild<platform::TextField> score_txt{this, "score_txt"};
    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
};

}  // namespace longshot
