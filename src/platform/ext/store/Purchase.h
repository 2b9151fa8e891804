#pragma once

#include <string>

namespace platform {

// One transaction as the store reports it. The game builds one from a
// product id alone to consume it.
struct Purchase {
    std::string productId;
    std::string transactionState;  // a TransactionState string
    int quantity = 1;
    std::string transactionId;     // given by the store
    // The game told the store the purchase is finished (it granted it); a
    // consumable reported again with this set only waits to be consumed.
    bool finished = false;

    bool operator==(const Purchase&) const = default;
};

}  // namespace platform
