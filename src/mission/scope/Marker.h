#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A wind tick of the scope: a mark and its reading.
class Marker : public platform::MovieClip {
public:
    Marker();

    void frame1();

    platform::NamedChild<platform::MovieClip> marker_symbol{this, "marker_symbol"};
    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
