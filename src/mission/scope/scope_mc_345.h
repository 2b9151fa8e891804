/*
 * Declares the scope overlay as a stop-on-frame clip and gives typed access to its six wind number
 * text fields.
 */
#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The scope overlay, drawn in scene coordinates and kept on the camera.
class scope_mc_345 : public StopOnFrames {
public:
    scope_mc_345();

    // Each field is tied to this clip by the name string, so renaming a child on the timeline
    // means changing the string here as well.
    platform::NamedChild<platform::TextField> neg_windNumber1{this, "neg_windNumber1"};
    platform::NamedChild<platform::TextField> neg_windNumber2{this, "neg_windNumber2"};
    platform::NamedChild<platform::TextField> neg_windNumber3{this, "neg_windNumber3"};
    platform::NamedChild<platform::TextField> windNumber1{this, "windNumber1"};
    platform::NamedChild<platform::TextField> windNumber2{this, "windNumber2"};
    platform::NamedChild<platform::TextField> windNumber3{this, "windNumber3"};
};

}  // namespace longshot
