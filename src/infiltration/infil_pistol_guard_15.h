#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The movie's pistol guard: holds on frame 1. It lives in the separately loaded animation movie, so it is a class
// rather than a plain-clip row (those are checked against the start-up library).
class infil_pistol_guard_15 : public platform::MovieClip {
public:
    infil_pistol_guard_15();
};

}  // namespace longshot
