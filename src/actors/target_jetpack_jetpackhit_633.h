#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The jetpack hit: it sputters, smokes and crashes into the water over 423
// frames; his kill zone shrinks to his head meanwhile.
class target_jetpack_jetpackhit_633 : public platform::MovieClip {
public:
    target_jetpack_jetpackhit_633();

    void frame1();
    void frame2();
    void frame423();

    platform::NamedChild<platform::MovieClip> h{this, "h"};
    platform::NamedChild<platform::MovieClip> head{this, "head"};
};

}  // namespace longshot
