#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The safehouse background; the frame "iPhoneX" is for notched phones.
class holder_bg_safehouse_112 : public StopOnFrames {
public:
    holder_bg_safehouse_112();
};

}  // namespace longshot
