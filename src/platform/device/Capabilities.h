#pragma once

#include <string>

namespace platform {

// What the current movie's device reports about itself.
class Capabilities {
public:
    // "Adobe Windows", "iOS", "Android"… from the environment.
    static std::string manufacturer();
    // Settings "device.screenResolutionX" / "device.screenResolutionY" when
    // present; else 2436 × 1125 for the "iPhoneX" device and 1136 × 640 otherwise.
    static int screenResolutionX();
    static int screenResolutionY();
};

}  // namespace platform
