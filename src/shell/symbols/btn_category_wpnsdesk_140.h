#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A weapons-desk category tab; rests on frame 1.
class btn_category_wpnsdesk_140 : public StopOnFrames {
public:
    btn_category_wpnsdesk_140();
};

}  // namespace longshot
