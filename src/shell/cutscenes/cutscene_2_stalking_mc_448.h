#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/cutscenes/subtitle_holder_434.h"

namespace longshot {

// The second cutscene: Radiv follows a car to a family home; three children
// on the way change hats.
class cutscene_2_stalking_mc_448 : public platform::MovieClip {
public:
    cutscene_2_stalking_mc_448();

    void frame178();
    void frame214();
    void frame263();
    void frame356();
    void frame441();
    void frame962();
    void frame1043();

    platform::NamedChild<subtitle_holder_434> subtitle_holder{this, "subtitle_holder"};
    platform::NamedChild<platform::MovieClip> vcam{this, "vcam"};
    platform::NamedChild<platform::MovieClip> kid1{this, "kid1"};
    platform::NamedChild<platform::MovieClip> kid2{this, "kid2"};
    platform::NamedChild<platform::MovieClip> kid3{this, "kid3"};
};

}  // namespace longshot
