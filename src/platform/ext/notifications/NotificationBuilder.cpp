/*
 * Fills in a notification through setters that each overwrite one field and return the same
 * builder for chaining.
 */
#include "platform/ext/notifications/NotificationBuilder.h"

#include <algorithm>

namespace platform {

// Without this call the id stays 0, and DesktopNotifications treats two notifications with equal
// ids as one, the later replacing the earlier.
NotificationBuilder& NotificationBuilder::setId(int id) {
    notification_.id = id;
    return *this;
}

NotificationBuilder& NotificationBuilder::setAlert(std::string alert) {
    notification_.alert = std::move(alert);
    return *this;
}

NotificationBuilder& NotificationBuilder::setTitle(std::string title) {
    notification_.title = std::move(title);
    return *this;
}

NotificationBuilder& NotificationBuilder::setBody(std::string body) {
    notification_.body = std::move(body);
    return *this;
}

NotificationBuilder& NotificationBuilder::setSound(std::string path) {
    notification_.sound = std::move(path);
    return *this;
}

NotificationBuilder& NotificationBuilder::enableVibration(bool vibrate) {
    notification_.vibrate = vibrate;
    return *this;
}

NotificationBuilder& NotificationBuilder::setDelay(int seconds) {
    // Clamping keeps the due time from falling before the moment of scheduling: -5 becomes 0.
    notification_.delaySeconds = std::max(seconds, 0);
    return *this;
}

NotificationBuilder& NotificationBuilder::setPayload(std::string payload) {
    notification_.payload = std::move(payload);
    return *this;
}

}  // namespace platform
