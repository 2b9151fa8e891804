#pragma once

#include <string>

namespace platform {

// How the current movie's touches arrive (see MultitouchInputMode).
class Multitouch {
public:
    static std::string inputMode();
    static void setInputMode(const std::string& mode);
};

}  // namespace platform
