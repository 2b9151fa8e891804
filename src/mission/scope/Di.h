#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// The distance indicator with its reading.
class Di : public platform::MovieClip {
public:
    Di();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
