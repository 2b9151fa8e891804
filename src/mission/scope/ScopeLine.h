#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A labelled scope line (kept in the library; nothing creates one).
class ScopeLine : public StopOnFrames {
public:
    ScopeLine();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
