/*
 * Carries either a list of purchases or the reason a request failed, under one event class told
 * apart by its type string. Listeners read data for the first kind, errorCode and message for the
 * second.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/ext/store/Purchase.h"

namespace platform {

// Transaction updates and purchase lists.
class PurchaseEvent : public Event {
public:
    static constexpr const char* PURCHASES_UPDATED = "purchasesUpdated";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    static constexpr const char* GET_PURCHASES_COMPLETE = "getPurchasesComplete";
    static constexpr const char* GET_PURCHASES_FAILED = "getPurchasesFailed";

    explicit PurchaseEvent(std::string type, std::vector<Purchase> data = {});
    // A PURCHASE_FAILED (or GET_PURCHASES_FAILED) with its code and message.
    static std::shared_ptr<PurchaseEvent> failure(std::string type, std::string errorCode, std::string message);

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "PurchaseEvent"; }

    // Empty on events from failure(). Each entry has its own transactionState, so one update can
    // mix states.
    std::vector<Purchase> data;
    std::string errorCode;  // a PurchaseErrorCode string
    std::string message;
};

}  // namespace platform
