#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The infiltration choice button: grows in over frames 1–8 and holds on 24;
// `button_symbol` shows the prompt's icon.
class Button_infiltration_398 : public platform::MovieClip {
public:
    Button_infiltration_398();
    void frame24();

    platform::NamedChild<platform::MovieClip> button_symbol{this, "button_symbol"};
};

}  // namespace longshot
