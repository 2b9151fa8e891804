#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A large map or hub button: frame 1 idle, frame 2 "select".
class btn_citymap_169 : public platform::MovieClip {
public:
    btn_citymap_169();

    platform::NamedChild<platform::MovieClip> ic_holder{this, "ic_holder"};
    platform::NamedChild<platform::MovieClip> level_mc{this, "level_mc"};
    platform::NamedChild<platform::TextField> txt{this, "txt"};
    platform::NamedChild<platform::MovieClip> utrop_mc{this, "utrop_mc"};
};

}  // namespace longshot
