/*
 * Carries an authorisation status in an event; clone() passes type and status on, so the copy
 * keeps both.
 */
#include "platform/ext/notifications/AuthorisationEvent.h"

namespace platform {

AuthorisationEvent::AuthorisationEvent(std::string type, std::string status_)
    : Event(std::move(type)), status(std::move(status_)) {}

std::unique_ptr<Event> AuthorisationEvent::clone() const {
    return std::make_unique<AuthorisationEvent>(type(), status);
}

}  // namespace platform
