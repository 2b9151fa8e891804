#pragma once

#include <memory>
#include <string>

#include "platform/device/Settings.h"

namespace platform {

// Where and as what the movie runs: data folder, settings, the platform the
// game believes it is on, and the device model.
struct Environment {
    // Saved objects and device-service files live here. Empty: nothing is stored.
    std::string dataDir;
    std::shared_ptr<const Settings> settings = std::make_shared<Settings>();
    // What Capabilities.manufacturer reports, e.g. "Adobe Windows", "iOS", "Android".
    std::string manufacturer = "Adobe Windows";
    // Device model used for screen size ("iPhoneX" or "*").
    std::string device = "*";
    bool developerMode = false;

    // $XDG_DATA_HOME/longshot, else ~/.local/share/longshot.
    static std::string defaultDataDir();
};

}  // namespace platform
