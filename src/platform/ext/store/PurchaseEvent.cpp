/*
 * Builds purchase events: a list through the constructor, or a code and message through failure(),
 * which leaves the list empty.
 */
#include "platform/ext/store/PurchaseEvent.h"

namespace platform {

PurchaseEvent::PurchaseEvent(std::string type, std::vector<Purchase> data_)
    : Event(std::move(type)), data(std::move(data_)) {}

std::shared_ptr<PurchaseEvent> PurchaseEvent::failure(std::string type, std::string errorCode, std::string message) {
    auto event = std::make_shared<PurchaseEvent>(std::move(type));
    event->errorCode = std::move(errorCode);
    event->message = std::move(message);
    return event;
}

std::unique_ptr<Event> PurchaseEvent::clone() const {
    auto copy = std::make_unique<PurchaseEvent>(type(), data);
    // The constructor takes only type and data, so any further field has to be copied here.
    copy->errorCode = errorCode;
    copy->message = message;
    return copy;
}

}  // namespace platform
