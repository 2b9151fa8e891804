#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A part button of the upgrades page, with its caption.
class btn_upgrades : public platform::MovieClip {
public:
    platform::NamedChild<platform::TextField> name_txt{this, "name_txt"};
};

}  // namespace longshot
