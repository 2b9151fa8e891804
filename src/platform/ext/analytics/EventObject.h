#pragma once

#include <string>

#include "platform/value/ValueObject.h"

namespace platform {

// One analytics event: its name and parameters, each a Number (NaN allowed)
// or a String. EventObject{"shot", {{"distance", 320.5}, {"weapon", "m24"}}}.
struct EventObject {
    std::string name;
    ValueObject params;
};

}  // namespace platform
