/*
 * Gives the failure codes as strings, since PurchaseEvent::errorCode holds text, so compare them
 * as strings, not numbers.
 */
#pragma once

namespace platform {

// errorCode of PurchaseEvent::PURCHASE_FAILED.
struct PurchaseErrorCode {
    static constexpr const char* USER_CANCELLED = "-1005";
    static constexpr const char* RESPONSE_CANCELLED = "1";
    static constexpr const char* ITEM_UNAVAILABLE = "4";
    static constexpr const char* STORE_ERROR = "6";
};

}  // namespace platform
