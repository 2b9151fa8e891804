#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The second dealer's presentation; plays once and holds.
class anim_dealer2Presentation_110 : public StopOnFrames {
public:
    anim_dealer2Presentation_110();

    platform::NamedChild<platform::MovieClip> anim_holder{this, "anim_holder"};
};

}  // namespace longshot
