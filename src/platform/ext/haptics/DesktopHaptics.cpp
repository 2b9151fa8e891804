/*
 * Counts haptic requests per feedback type, with the enum's value as array index; the support
 * setting is read once, at construction.
 */
#include "platform/ext/haptics/DesktopHaptics.h"

namespace platform {

DesktopHaptics::DesktopHaptics(const Environment& environment)
    : supported_(environment.settings->getBool("haptics.supported", true)) {}

void DesktopHaptics::prepare(FeedbackGeneratorType type) {
    if (supported_) ++prepared_[index(type)];
}

void DesktopHaptics::performFeedback(FeedbackGeneratorType type) {
    if (supported_) ++performed_[index(type)];
}

}  // namespace platform
