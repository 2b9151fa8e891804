#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The woodworker runs; frame 95 marks his container escaped.
class target_buildersaw_escape_572 : public platform::MovieClip {
public:
    target_buildersaw_escape_572();

    void frame95();

    std::string Tname;
};

}  // namespace longshot
