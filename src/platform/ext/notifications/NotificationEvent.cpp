/*
 * Carries a notification's id and payload in an event; clone() passes both on with the type, so
 * the copy keeps them.
 */
#include "platform/ext/notifications/NotificationEvent.h"

namespace platform {

NotificationEvent::NotificationEvent(std::string type, int id_, std::string payload_)
    : Event(std::move(type)), id(id_), payload(std::move(payload_)) {}

std::unique_ptr<Event> NotificationEvent::clone() const {
    return std::make_unique<NotificationEvent>(type(), id, payload);
}

}  // namespace platform
