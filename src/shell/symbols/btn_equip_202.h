#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The equip button: rests on frame 1 with its face green.
class btn_equip_202 : public platform::MovieClip {
public:
    btn_equip_202();

    void frame1();

    platform::NamedChild<platform::MovieClip> btn{this, "btn"};
    platform::NamedChild<platform::MovieClip> in_btn{this, "in_btn"};
};

}  // namespace longshot
