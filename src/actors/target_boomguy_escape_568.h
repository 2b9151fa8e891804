#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The boom operator drops his pole and runs; frame 80 marks his container escaped.
class target_boomguy_escape_568 : public platform::MovieClip {
public:
    target_boomguy_escape_568();

    void frame80();

    std::string Tname;
};

}  // namespace longshot
