#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The cafe poser's flight, without a kill zone: from frame 53 an inner
// figure `s` carries her, dressed in her preset looks; frame 200 marks the
// container escaped.
class target_instagram_escape_626 : public platform::MovieClip {
public:
    target_instagram_escape_626();

    void frame53();
    void frame200();

    platform::NamedChild<platform::MovieClip> s{this, "s"};
    std::string Tname;
};

}  // namespace longshot
