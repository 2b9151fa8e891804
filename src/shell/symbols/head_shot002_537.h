#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The head-shot badge, drawn from a cached bitmap.
class head_shot002_537 : public platform::MovieClip {
public:
    head_shot002_537();

    void frame1();
};

}  // namespace longshot
