#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The no-connection icon.
class ic_noInternet_73 : public StopOnFrames {
public:
    ic_noInternet_73();
};

}  // namespace longshot
