#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The office worker at his desk. Frames: 1 "idle", 2 "react" (his alert, which
// ends back on "idle"), 3 "death". Frame 1 registers him only into an empty
// target list and does not stop.
class target_officeworker_all : public platform::MovieClip {
public:
    target_officeworker_all();

    void frame1();
};

}  // namespace longshot
