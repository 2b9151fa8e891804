#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// The store asks whether a purchase started outside the game (a promoted
// product) should go ahead.
class PurchaseRequestEvent : public Event {
public:
    static constexpr const char* SHOULD_ADD_PURCHASE = "shouldAddPurchase";

    PurchaseRequestEvent(std::string type, std::string productId_)
        : Event(std::move(type)), productId(std::move(productId_)) {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<PurchaseRequestEvent>(type(), productId); }
    std::string className() const override { return "PurchaseRequestEvent"; }

    std::string productId;
};

}  // namespace platform
