#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The newspaper popup: idle on frame 1.
class newspaper_popup_425 : public platform::MovieClip {
public:
    newspaper_popup_425();

    void frame1();
};

}  // namespace longshot
