#pragma once

#include <memory>
#include <string>

#include "platform/device/Settings.h"

namespace platform {

// What the application declares about itself; read from the settings.
class ApplicationDescriptor {
public:
    explicit ApplicationDescriptor(std::shared_ptr<const Settings> settings);

    // settings "app.versionNumber", "1.0.0" when missing.
    std::string versionNumber() const;

private:
    std::shared_ptr<const Settings> settings_;
};

}  // namespace platform
