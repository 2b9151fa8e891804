#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The coin icon of the player bar with its shine.
class ic_coins_67 : public StopOnFrames {
public:
    ic_coins_67();

    platform::NamedChild<platform::MovieClip> shine{this, "shine"};
};

}  // namespace longshot
