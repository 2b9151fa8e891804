#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The HUD bullet icons; frames 2 to 5 show the icon strip's frame of the same number.
class bullets_animated_380 : public platform::MovieClip {
public:
    bullets_animated_380();

    void frame1();
    void adjustBulletIcon();

    platform::NamedChild<platform::MovieClip> bullets_holder{this, "bullets_holder"};
};

}  // namespace longshot
