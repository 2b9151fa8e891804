#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A labelled scope line (kept in the library; nothing creates one).
class ScopeLine : public platform::MovieClip {
public:
    ScopeLine();

    void frame1();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
