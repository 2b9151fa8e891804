/*
 * Declares one event class for several kinds of store answer, told apart by the type string. The
 * sender fills the public lists after construction, and a listener should read only the member
 * that belongs to the type. A member added here must also be copied in clone().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/ext/store/Product.h"

namespace platform {

// Results of set-up, product queries, consumption and restoring.
class InAppBillingEvent : public Event {
public:
    static constexpr const char* SETUP_SUCCESS = "setupSuccess";
    static constexpr const char* SETUP_FAILURE = "setupFailure";
    static constexpr const char* PRODUCTS_LOADED = "productsLoaded";
    static constexpr const char* PRODUCTS_FAILED = "productsFailed";
    // The desktop store sends this in addition to PRODUCTS_LOADED, not in its place.
    static constexpr const char* INVALID_PRODUCT = "invalidProduct";
    static constexpr const char* CONSUME_SUCCESS = "consumeSuccess";
    static constexpr const char* CONSUME_FAILED = "consumeFailed";
    static constexpr const char* RESTORE_PURCHASES_SUCCESS = "restorePurchasesSuccess";
    static constexpr const char* RESTORE_PURCHASES_FAILED = "restorePurchasesFailed";

    explicit InAppBillingEvent(std::string type, std::string message = "");

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "InAppBillingEvent"; }

    // Can be empty on success, when none of the requested ids is known.
    std::vector<Product> products;           // PRODUCTS_LOADED
    std::vector<std::string> invalidIds;     // INVALID_PRODUCT: the ids the store does not know
    std::string message;                     // failures
};

}  // namespace platform
