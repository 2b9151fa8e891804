#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The movie's pile of bodies: holds on frame 1, then on frame 3. It lives in the separately loaded animation movie, so it is a class
// rather than a plain-clip row (those are checked against the start-up library).
class infil_deadbody_multiple_stage2_19 : public platform::MovieClip {
public:
    infil_deadbody_multiple_stage2_19();
};

}  // namespace longshot
