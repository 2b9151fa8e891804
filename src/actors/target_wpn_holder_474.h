#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A rifle seen from the side, one frame per weapon id; frames 3 and 4 hold
// the rifle `rifle`, drawn as a cached bitmap.
class target_wpn_holder_474 : public platform::MovieClip {
public:
    target_wpn_holder_474();

    void frame1();
    void frame3();

    platform::NamedChild<platform::MovieClip> rifle{this, "rifle"};
};

}  // namespace longshot
