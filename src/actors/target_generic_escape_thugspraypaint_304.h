#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The thug runs off, without a kill zone; frame 111 marks his
// container escaped.
class target_generic_escape_thugspraypaint_304 : public platform::MovieClip {
public:
    target_generic_escape_thugspraypaint_304();

    void frame111();

    std::string Tname;
};

}  // namespace longshot
