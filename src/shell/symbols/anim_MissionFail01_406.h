#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The mission-failed animation; plays once and holds.
class anim_MissionFail01_406 : public StopOnFrames {
public:
    anim_MissionFail01_406();

    platform::NamedChild<platform::MovieClip> wpn_holder{this, "wpn_holder"};
    platform::NamedChild<platform::MovieClip> wpn_holder2{this, "wpn_holder2"};
};

}  // namespace longshot
