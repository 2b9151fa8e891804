#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The second dealer's presentation on the hub's tutorial overlay: plays once
// and rests, faded out, on its last frame. Its art takes no input, so the map
// below stays in use while it plays.
class anim_dealer2Presentation_110 : public platform::MovieClip {
public:
    anim_dealer2Presentation_110();

    void frame369();
};

}  // namespace longshot
