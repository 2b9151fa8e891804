#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that can be the target of mouse and touch events.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled = true;
    bool doubleClickEnabled = false;
    bool tabEnabled = false;

protected:
    std::string runtimeClassName() const override { return "InteractiveObject"; }
};

}  // namespace platform
