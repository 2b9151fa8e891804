#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A weapon holder dropping in; plays once and holds.
class anim_wpnholder_drop_515 : public StopOnFrames {
public:
    anim_wpnholder_drop_515();

    platform::NamedChild<platform::MovieClip> weapon_holder{this, "weapon_holder"};
};

}  // namespace longshot
