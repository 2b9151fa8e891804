#pragma once

#include <string>

namespace platform {

// A local notification to show `delaySeconds` from now. Scheduling another
// with the same id replaces it.
struct Notification {
    int id = 0;
    std::string alert;
    std::string title;
    std::string body;
    std::string sound;  // path of a sound file, or "" for the default
    bool vibrate = false;
    int delaySeconds = 0;
    std::string payload;  // handed back when the notification is selected
};

}  // namespace platform
