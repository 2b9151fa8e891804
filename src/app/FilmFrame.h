#pragma once

#include "app/FrameStats.h"

namespace platform {

class Player;

// The film a frame of the game shows and its own frame number, for the
// window's frame figures: a story cutscene's frame, the infiltration
// holder's, a mission holder's in the scope view (their loading screens
// frame 0), else the main timeline's.
class FilmFrame {
public:
    static FrameStats::Shown of(Player& player);
};

}  // namespace platform
