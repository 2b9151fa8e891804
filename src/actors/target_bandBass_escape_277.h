#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The bass player flees; frame 121 marks his container escaped.
class target_bandBass_escape_277 : public platform::MovieClip {
public:
    target_bandBass_escape_277();

    void frame121();

    std::string Tname;
};

}  // namespace longshot
