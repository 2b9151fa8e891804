#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The shooter runs; once under way (frame 3) the pair no longer turns to a
// fallen can; frame 99 marks his container escaped.
class target_carnivalshooter_escape_321 : public platform::MovieClip {
public:
    target_carnivalshooter_escape_321();

    void frame3();
    void frame99();

    std::string Tname;
};

}  // namespace longshot
