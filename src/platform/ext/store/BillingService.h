#pragma once

#include <string>
#include <utility>

namespace platform {

// What the store is set up with. The Google Play key is only handed on; it
// is never logged.
class BillingService {
public:
    explicit BillingService(std::string type = "") : type_(std::move(type)) {}

    BillingService& setGooglePlayPublicKey(std::string key) {
        googlePlayPublicKey_ = std::move(key);
        return *this;
    }

    const std::string& type() const { return type_; }
    const std::string& googlePlayPublicKey() const { return googlePlayPublicKey_; }

private:
    std::string type_;
    std::string googlePlayPublicKey_;
};

}  // namespace platform
