/*
 * Answers questions about the application from the settings, with a built-in fallback.
 */
#include "platform/device/ApplicationDescriptor.h"

namespace platform {

// Null settings are replaced by an empty set, so versionNumber can dereference `settings_`
// unchecked.
ApplicationDescriptor::ApplicationDescriptor(std::shared_ptr<const Settings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<const Settings>()) {}

std::string ApplicationDescriptor::versionNumber() const {
    return settings_->getString("app.versionNumber", "1.0.0");
}

}  // namespace platform
