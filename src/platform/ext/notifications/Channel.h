#pragma once

#include <string>

namespace platform {

// A notification channel (a group the player can silence on Android).
struct Channel {
    std::string id;
    std::string name;
    std::string description;
};

}  // namespace platform
