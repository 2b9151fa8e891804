#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The guitarist flees the stage; frame 106 marks his container escaped.
class target_bandGuitarist_escape_282 : public platform::MovieClip {
public:
    target_bandGuitarist_escape_282();

    void frame106();

    std::string Tname;
};

}  // namespace longshot
