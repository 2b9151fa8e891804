#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A head in close-up that turns, then holds its last pose.
class cin_char_head_433 : public platform::MovieClip {
public:
    cin_char_head_433();

    void frame234();
};

}  // namespace longshot
