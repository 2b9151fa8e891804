#pragma once

#include <string>

namespace platform {

// An item of the store as it lists it.
struct Product {
    std::string id;
    std::string title;
    double price = 0;         // in the local currency
    std::string priceString;  // for display, e.g. "$0.99"

    bool operator==(const Product&) const = default;
};

}  // namespace platform
