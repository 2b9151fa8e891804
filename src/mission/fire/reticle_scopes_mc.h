/*
 * Declares a clip that stops on frame 1 and reaches its distance and wind texts, and a board for
 * each, by child name.
 */
#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The reticle drawing: one frame per rifle, labelled with its name.
class reticle_scopes_mc : public StopOnFrames {
public:
    reticle_scopes_mc();

    // The string is the child's name in the artwork; renaming either side alone breaks the link.
    platform::NamedChild<platform::TextField> distance_txt{this, "distance_txt"};
    platform::NamedChild<platform::TextField> wind_txt{this, "wind_txt"};
    platform::NamedChild<platform::TextField> distance_infotxt{this, "distance_infotxt"};
    platform::NamedChild<platform::MovieClip> distance_board{this, "distance_board"};
    platform::NamedChild<platform::MovieClip> wind_board{this, "wind_board"};
};

}  // namespace longshot
