#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A foreground line, drawn from a cached bitmap.
class FG_line_212 : public platform::MovieClip {
public:
    FG_line_212();

    void frame1();
};

}  // namespace longshot
