#pragma once

#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The energy gauge: frame energy + 1, plus the frame "supporter".
class bar_energy_120 : public StopOnFrames {
public:
    bar_energy_120();

    platform::NamedChild<platform::TextField> energy_txt{this, "energy_txt"};
};

}  // namespace longshot
