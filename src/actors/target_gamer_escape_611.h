#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The streamer ducks away; frame 73 marks his container escaped.
class target_gamer_escape_611 : public platform::MovieClip {
public:
    target_gamer_escape_611();

    void frame73();

    std::string Tname;
};

}  // namespace longshot
