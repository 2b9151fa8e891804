#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A subtitle a cutscene shows when its playhead enters `frame` (from 1).
struct SubtitleCue {
    int frame;
    const char* text;
    int durationMs;
};

// Shows one subtitle line: frame 1 idle, a fade-in from frame 2, the hold on
// frame 20, then the "fadeOut" section, after which the playhead wraps to idle.
class subtitle_holder_434 : public platform::MovieClip {
public:
    subtitle_holder_434();

    void frame1();
    void frame3();
    void frame20();

    // Shows `text` and fades it out `durationMs` later.
    void fireSub(const std::string& text, int durationMs);
    void endSub();

    platform::NamedChild<platform::MovieClip> sub_holder{this, "sub_holder"};
    std::string sub_txt;
};

}  // namespace longshot
