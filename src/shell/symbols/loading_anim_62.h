#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A loading indicator whose four blocks run out of phase.
class loading_anim_62 : public platform::MovieClip {
public:
    loading_anim_62();

    void frame1();

    platform::NamedChild<platform::MovieClip> b1{this, "b1"};
    platform::NamedChild<platform::MovieClip> b2{this, "b2"};
    platform::NamedChild<platform::MovieClip> b3{this, "b3"};
    platform::NamedChild<platform::MovieClip> b4{this, "b4"};
};

}  // namespace longshot
