/*
 * Builds and copies the event that carries store answers.
 */
#include "platform/ext/store/InAppBillingEvent.h"

namespace platform {

InAppBillingEvent::InAppBillingEvent(std::string type, std::string message_)
    : Event(std::move(type)), message(std::move(message_)) {}

std::unique_ptr<Event> InAppBillingEvent::clone() const {
    auto copy = std::make_unique<InAppBillingEvent>(type(), message);
    // The constructor takes only type and message, so the lists must be copied separately.
    copy->products = products;
    copy->invalidIds = invalidIds;
    return copy;
}

}  // namespace platform
