#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The girl runs; once under way (frame 3) the pair no longer turns to a
// fallen can; frame 93 marks her container escaped.
class target_carnivalgirl_escape_327 : public platform::MovieClip {
public:
    target_carnivalgirl_escape_327();

    void frame3();
    void frame93();

    std::string Tname;
};

}  // namespace longshot
