/*
 * Plays a store from a script: each command is first appended to calls_, then the script decides
 * which events are queued through deliver(). Purchases consume their scripted outcomes one by one,
 * while the other answers stay the same until the test changes the script. Because events are
 * queued, a test sees the recorded call at once and the result only after the runtime has run its
 * posted work.
 */
#include "platform/ext/store/StoreDouble.h"

#include "platform/ext/store/InAppBillingEvent.h"
#include "platform/ext/store/PurchaseErrorCode.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/player/Log.h"

namespace platform {

namespace {

// An empty result means no separator yet: {"a", "b"} gives "a,b", and an empty list gives an empty
// string.
std::string join(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

// A purchase built from a product id alone has no transaction id, so the "#" part is left out.
std::string describe(const Purchase& p) {
    return p.transactionId.empty() ? p.productId : p.productId + "#" + p.transactionId;
}

}  // namespace

StoreDouble::Step StoreDouble::Step::update(std::string state) {
    return Step{std::move(state), "", ""};
}

StoreDouble::Step StoreDouble::Step::failure(std::string errorCode, std::string message) {
    // The empty state is the mark makePurchase() looks for when it picks PURCHASE_FAILED over an
    // update, so an update step needs a non-empty state.
    return Step{"", std::move(errorCode), std::move(message)};
}

std::vector<StoreDouble::Step> StoreDouble::approved() {
    return {Step::update(TransactionState::PURCHASING), Step::update(TransactionState::PURCHASED)};
}

std::vector<StoreDouble::Step> StoreDouble::cancelled() {
    return {Step::update(TransactionState::PURCHASING), Step::failure(PurchaseErrorCode::USER_CANCELLED)};
}

void StoreDouble::setup(const BillingService& service) {
    calls_.push_back("setup(" + service.type() + ")");
    deliver(std::make_shared<InAppBillingEvent>(script.setupSucceeds ? InAppBillingEvent::SETUP_SUCCESS
                                                                      : InAppBillingEvent::SETUP_FAILURE));
}

void StoreDouble::getProducts(const std::vector<std::string>& productIds,
                              const std::vector<std::string>& subscriptionIds) {
    // Subscriptions follow a semicolon, and only when there are some: products {a, b} with
    // subscription {s} record "getProducts(a,b;s)".
    calls_.push_back("getProducts(" + join(productIds) + (subscriptionIds.empty() ? "" : ";" + join(subscriptionIds)) +
                     ")");
    if (script.productsFail) {
        deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::PRODUCTS_FAILED, "scripted failure"));
        return;
    }
    auto loaded = std::make_shared<InAppBillingEvent>(InAppBillingEvent::PRODUCTS_LOADED);
    auto invalid = std::make_shared<InAppBillingEvent>(InAppBillingEvent::INVALID_PRODUCT);
    // Both lists are looked up in the same scripted products, with no check of which kind an id
    // is. Order is kept, and an id asked for twice is answered twice.
    for (const auto* ids : {&productIds, &subscriptionIds})
        for (const std::string& id : *ids) {
            bool found = false;
            for (const Product& p : script.products)
                if (p.id == id) {
                    loaded->products.push_back(p);
                    found = true;
                    break;
                }
            if (!found) invalid->invalidIds.push_back(id);
        }
    // The loaded event goes out even when nothing matched, and before the invalid ids, so a
    // listener always gets an answer to its request.
    deliver(loaded);
    if (!invalid->invalidIds.empty()) deliver(invalid);
}

bool StoreDouble::makePurchase(const PurchaseRequest& request) {
    calls_.push_back("makePurchase(" + request.productId + "," + std::to_string(request.quantity) + ")");
    // The call is already recorded here, so a refused purchase still shows up in calls(), but it
    // uses no serial number.
    if (script.purchases.empty()) {
        Log::warning("StoreDouble: no outcome scripted for the purchase of " + request.productId + "; refused");
        return false;
    }
    // Take the steps out before pop_front() destroys the entry. An entry with no steps is still
    // accepted: the call returns true and no event follows.
    const std::vector<Step> steps = std::move(script.purchases.front());
    script.purchases.pop_front();
    // One id per accepted call, shared by all its updates, so a listener can tie purchasing and
    // purchased together. The first two accepted calls get "double-1" and "double-2".
    const std::string transactionId = "double-" + std::to_string(++serial_);
    for (const Step& step : steps) {
        if (step.state.empty())
            deliver(PurchaseEvent::failure(PurchaseEvent::PURCHASE_FAILED, step.errorCode, step.message));
        else
            deliver(std::make_shared<PurchaseEvent>(
                PurchaseEvent::PURCHASES_UPDATED,
                std::vector<Purchase>{{request.productId, step.state, request.quantity, transactionId}}));
    }
    return true;
}

bool StoreDouble::finishPurchase(const Purchase& purchase) {
    calls_.push_back("finishPurchase(" + describe(purchase) + ")");
    return true;
}

void StoreDouble::consumePurchase(const Purchase& purchase) {
    calls_.push_back("consumePurchase(" + describe(purchase) + ")");
    deliver(std::make_shared<InAppBillingEvent>(script.consumeSucceeds ? InAppBillingEvent::CONSUME_SUCCESS
                                                                        : InAppBillingEvent::CONSUME_FAILED));
}

bool StoreDouble::getPurchases(bool refresh) {
    calls_.push_back(std::string("getPurchases(") + (refresh ? "true" : "false") + ")");
    // A refusal returns false with no event, whereas a scripted failure below returns true and
    // reports through GET_PURCHASES_FAILED.
    if (!script.getPurchasesSupported) return false;
    if (script.getPurchasesFails)
        deliver(PurchaseEvent::failure(PurchaseEvent::GET_PURCHASES_FAILED, PurchaseErrorCode::STORE_ERROR,
                                       "scripted failure"));
    else
        deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::GET_PURCHASES_COMPLETE, script.owned));
    return true;
}

void StoreDouble::restorePurchases(const std::string& applicationUsername) {
    calls_.push_back("restorePurchases(" + applicationUsername + ")");
    if (script.restoreFails) {
        deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::RESTORE_PURCHASES_FAILED, "scripted failure"));
        return;
    }
    // Work on a copy, so the script keeps its own states and a second restore gives the same
    // result.
    std::vector<Purchase> restored = script.restorable;
    for (Purchase& p : restored) p.transactionState = TransactionState::RESTORED;
    if (!restored.empty())
        deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED, std::move(restored)));
    // Success comes after the restored purchases and marks their end. With nothing to restore it
    // is the only event.
    deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::RESTORE_PURCHASES_SUCCESS));
}

bool StoreDouble::verifyPurchase(const Purchase&) {
    return script.verifies;
}

}  // namespace platform
