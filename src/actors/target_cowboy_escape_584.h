#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The cowboy runs off the set; frame 120 marks his container escaped.
class target_cowboy_escape_584 : public platform::MovieClip {
public:
    target_cowboy_escape_584();

    void frame120();

    std::string Tname;
};

}  // namespace longshot
