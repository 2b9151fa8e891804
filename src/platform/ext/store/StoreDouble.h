#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ext/store/Product.h"
#include "platform/ext/store/Purchase.h"
#include "platform/ext/store/StoreBackend.h"

namespace platform {

// A store scripted by a test: what it supports, lists and answers, and how
// each purchase unfolds. Every result arrives in the next idle step; every
// command is recorded.
class StoreDouble : public StoreBackend {
public:
    // One event of a purchase: an update to `state`, or (empty state) a
    // PURCHASE_FAILED with `errorCode`.
    struct Step {
        std::string state;
        std::string errorCode;
        std::string message;

        static Step update(std::string state);
        static Step failure(std::string errorCode, std::string message = "");
    };
    // purchasing, then purchased.
    static std::vector<Step> approved();
    // purchasing, then PURCHASE_FAILED USER_CANCELLED.
    static std::vector<Step> cancelled();

    struct Script {
        bool supported = true;
        bool setupSucceeds = true;
        // getProducts lists these; other ids come back as INVALID_PRODUCT.
        std::vector<Product> products;
        bool productsFail = false;
        // One entry per makePurchase, in order; with none left makePurchase returns false.
        std::deque<std::vector<Step>> purchases;
        bool consumeSucceeds = true;
        bool getPurchasesSupported = true;
        bool getPurchasesFails = false;
        std::vector<Purchase> owned;       // GET_PURCHASES_COMPLETE
        bool restoreFails = false;
        std::vector<Purchase> restorable;  // delivered as "transaction:restored"
        bool verifies = true;              // the answer of verifyPurchase
    };
    Script script;

    // Commands in order, e.g. "getProducts(a,b)", "makePurchase(gold,1)",
    // "finishPurchase(gold#double-1)", "consumePurchase(gold)", "restorePurchases()".
    const std::vector<std::string>& calls() const { return calls_; }
    // Any event, delivered like a store result (a SHOULD_ADD_PURCHASE, a late update).
    void emit(std::shared_ptr<Event> event) { deliver(std::move(event)); }

    bool isSupported() override { return script.supported; }
    void setup(const BillingService& service) override;
    void getProducts(const std::vector<std::string>& productIds,
                     const std::vector<std::string>& subscriptionIds) override;
    bool makePurchase(const PurchaseRequest& request) override;
    bool finishPurchase(const Purchase& purchase) override;
    void consumePurchase(const Purchase& purchase) override;
    bool isGetPurchasesSupported() override { return script.getPurchasesSupported; }
    bool getPurchases(bool refresh) override;
    void restorePurchases(const std::string& applicationUsername) override;
    bool verifyPurchase(const Purchase& purchase) override;

private:
    std::vector<std::string> calls_;
    int serial_ = 0;
};

}  // namespace platform
