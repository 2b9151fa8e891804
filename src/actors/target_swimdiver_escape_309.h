#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The diver climbs down and away; frame 123 marks his container escaped.
class target_swimdiver_escape_309 : public platform::MovieClip {
public:
    target_swimdiver_escape_309();

    void frame123();

    std::string Tname;
};

}  // namespace longshot
