#pragma once

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ext/store/BillingService.h"
#include "platform/ext/store/Purchase.h"
#include "platform/ext/store/PurchaseRequest.h"

namespace platform {

class StoreServices;

// The store purchases service of the movie. Results arrive as
// InAppBillingEvent, PurchaseEvent and PurchaseRequestEvent on this
// dispatcher, always in a later frame.
class InAppBilling : public EventDispatcher {
public:
    explicit InAppBilling(StoreServices& services);
    ~InAppBilling() override;

    static bool isSupported();
    static InAppBilling& service();

    void setup(const BillingService& service);
    // The third flag is accepted and unused.
    void getProducts(const std::vector<std::string>& productIds, const std::vector<std::string>& subscriptionIds = {},
                     bool extended = false);
    bool makePurchase(const PurchaseRequest& request);
    bool finishPurchase(const Purchase& purchase);
    void consumePurchase(const Purchase& purchase);
    bool isGetPurchasesSupported();
    bool getPurchases(bool refresh = true);
    void restorePurchases(const std::string& applicationUsername = "");
    bool verifyPurchase(const Purchase& purchase);

private:
    StoreServices& services_;
};

}  // namespace platform
