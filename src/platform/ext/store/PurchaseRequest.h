/*
 * Names what to buy and how many for StoreBackend::makePurchase.
 */
#pragma once

#include <string>

namespace platform {

struct PurchaseRequest {
    std::string productId;
    int quantity = 1;
};

}  // namespace platform
