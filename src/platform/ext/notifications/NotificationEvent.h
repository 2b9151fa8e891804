#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A local notification arrived while the game runs (NOTIFICATION), or the
// player opened the game through one (NOTIFICATION_SELECTED).
class NotificationEvent : public Event {
public:
    static constexpr const char* NOTIFICATION = "notification";
    static constexpr const char* NOTIFICATION_SELECTED = "notificationSelected";

    explicit NotificationEvent(std::string type, int id = 0, std::string payload = "");

    int id = 0;
    std::string payload;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "NotificationEvent"; }
};

}  // namespace platform
