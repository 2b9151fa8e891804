#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The second dealer's portrait: plays in and holds on 209; played on, it
// loops from "eyeloop" at 711, and from "eyeloop2" at 1215.
class anim_dealer2_106 : public platform::MovieClip {
public:
    anim_dealer2_106();

    void frame209();
    void frame711();
    void frame1215();
};

}  // namespace longshot
