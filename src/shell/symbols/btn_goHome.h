#pragma once

#include "platform/display/SimpleButton.h"

namespace longshot {

// The home / skip button; its looks come from its timeline.
class btn_goHome : public platform::SimpleButton {
public:
    btn_goHome();
};

}  // namespace longshot
