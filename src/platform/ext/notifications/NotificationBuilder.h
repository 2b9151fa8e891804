/*
 * Gathers the parts of a notification through chained setters before it is passed on for
 * scheduling.
 */
#pragma once

#include <string>

#include "platform/ext/notifications/Notification.h"

namespace platform {

// NotificationBuilder().setId(1).setTitle("…").setBody("…").setDelay(3600).build()
class NotificationBuilder {
public:
    NotificationBuilder& setId(int id);
    NotificationBuilder& setAlert(std::string alert);
    NotificationBuilder& setTitle(std::string title);
    NotificationBuilder& setBody(std::string body);
    NotificationBuilder& setSound(std::string path);
    NotificationBuilder& enableVibration(bool vibrate);
    // Seconds from now; a negative delay counts as none.
    NotificationBuilder& setDelay(int seconds);
    NotificationBuilder& setPayload(std::string payload);
    // Returns a copy, so one builder can make several notifications with only the id or delay
    // changed in between.
    Notification build() const { return notification_; }

private:
    // Starts from the defaults in Notification.
    Notification notification_;
};

}  // namespace platform
