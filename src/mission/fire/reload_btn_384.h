#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The reload button.
class reload_btn_384 : public StopOnFrames {
public:
    reload_btn_384();
};

}  // namespace longshot
