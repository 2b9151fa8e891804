#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The distance indicator with its reading.
class Di : public StopOnFrames {
public:
    Di();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
