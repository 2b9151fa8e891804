/*
 * Declares a button clip that rests through StopOnFrames and gives callers its icon and price
 * field.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The double-reward offer button.
class btn_doubleReward_412 : public StopOnFrames {
public:
    btn_doubleReward_412();

    // The string is the child's instance name on the timeline, so the two must change together.
    platform::NamedChild<platform::MovieClip> ic_goldbar{this, "ic_goldbar"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
};

}  // namespace longshot
