#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The drummer flees; frame 121 marks his container escaped.
class target_bandDrummer_escape_272 : public platform::MovieClip {
public:
    target_bandDrummer_escape_272();

    void frame121();

    std::string Tname;
};

}  // namespace longshot
