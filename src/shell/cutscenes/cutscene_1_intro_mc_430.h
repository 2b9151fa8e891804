#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/cutscenes/subtitle_holder_434.h"

namespace longshot {

// The intro cutscene: the phone call that gives Radiv his first job.
class cutscene_1_intro_mc_430 : public platform::MovieClip {
public:
    cutscene_1_intro_mc_430();

    platform::NamedChild<subtitle_holder_434> subtitle_holder{this, "subtitle_holder"};
};

}  // namespace longshot
