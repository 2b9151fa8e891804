/*
 * Gives the transaction states as the strings kept in Purchase::transactionState. Compare them
 * through std::string, as comparing two of these pointers does not compare their text. StoreDouble
 * itself uses only PURCHASING, PURCHASED and RESTORED.
 */
#pragma once

namespace platform {

// The states a purchase reports in PurchaseEvent::PURCHASES_UPDATED.
struct TransactionState {
    static constexpr const char* PURCHASING = "transaction:purchasing";
    static constexpr const char* DEFERRED = "transaction:deferred";
    static constexpr const char* PURCHASED = "transaction:purchased";
    static constexpr const char* CANCELLED = "transaction:cancelled";
    static constexpr const char* FAILED = "transaction:failed";
    static constexpr const char* REFUNDED = "transaction:refunded";
    static constexpr const char* REMOVED = "transaction:removed";
    static constexpr const char* NOT_ALLOWED = "transaction:notallowed";
    static constexpr const char* RESTORED = "transaction:restored";
};

}  // namespace platform
