#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/cutscenes/subtitle_holder_434.h"

namespace longshot {

// The third cutscene: the family boards the boat, and the boat explodes.
class cutscene3_boatExplosion_461 : public platform::MovieClip {
public:
    cutscene3_boatExplosion_461();

    platform::NamedChild<subtitle_holder_434> subtitle_holder{this, "subtitle_holder"};
    platform::NamedChild<platform::MovieClip> vcam{this, "vcam"};
};

}  // namespace longshot
