#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The city map background; the frame "iPhoneX" is for notched phones.
class holder_bg_citymap_161 : public StopOnFrames {
public:
    holder_bg_citymap_161();

    platform::NamedChild<platform::MovieClip> citymap_object_antenna1{this, "citymap_object_antenna1"};
};

}  // namespace longshot
