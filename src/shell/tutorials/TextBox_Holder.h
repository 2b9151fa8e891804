#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A tutorial message: a background and a text field, both centred on the
// holder's origin once laid out. Made in code only.
class TextBox_Holder : public platform::MovieClip {
public:
    TextBox_Holder();

    platform::NamedChild<platform::MovieClip> bg{this, "bg"};
    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
