#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A distance tick of the scope: a mark and its reading.
class Marker_dist : public platform::MovieClip {
public:
    Marker_dist();

    void frame1();

    platform::NamedChild<platform::MovieClip> marker_symbol{this, "marker_symbol"};
    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
