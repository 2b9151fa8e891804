#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The legendary chest: closed on frame 1, its idle "loop" runs back from 49,
// "open" bursts the lid at 100 with its sound, and it rests open on its last frame.
class chest_Legendary_full_416 : public platform::MovieClip {
public:
    chest_Legendary_full_416();

    void frame100();
};

}  // namespace longshot
