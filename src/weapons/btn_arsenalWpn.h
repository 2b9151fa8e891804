#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A rifle button of the arsenal, made by code: its name is the rifle's index;
// its picture has a frame per rifle, labelled with the rifle's name.
class btn_arsenalWpn : public platform::MovieClip {
public:
    platform::NamedChild<platform::MovieClip> ic_lock{this, "ic_lock"};
    platform::NamedChild<platform::MovieClip> wpn_picture{this, "wpn_picture"};
    platform::NamedChild<platform::MovieClip> ic_owned{this, "ic_owned"};
    platform::NamedChild<platform::TextField> name_txt{this, "name_txt"};
};

}  // namespace longshot
