#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A power-up button: frame 1 available, frame 2 used or empty, the frame
// "active" in use; `txt` shows the stock and `ic_circle_plus` offers a refill.
class powerup_btn_367 : public platform::MovieClip {
public:
    powerup_btn_367();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
    platform::NamedChild<platform::MovieClip> ic_circle_plus{this, "ic_circle_plus"};
};

}  // namespace longshot
