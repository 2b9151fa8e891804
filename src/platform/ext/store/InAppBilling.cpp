/*
 * Forwards the game's store calls to the backend held by StoreServices and hands back its answers
 * unchanged. The static calls find the service through the current Runtime, while the others use
 * the reference given at construction, which must outlive this object. No purchase state is kept
 * here.
 */
#include "platform/ext/store/InAppBilling.h"

#include "platform/ext/store/StoreBackend.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/player/Runtime.h"

namespace platform {

InAppBilling::InAppBilling(StoreServices& services) : services_(services) {}

InAppBilling::~InAppBilling() = default;

bool InAppBilling::isSupported() {
    return Runtime::current().service<StoreServices>().backend().isSupported();
}

InAppBilling& InAppBilling::service() {
    return Runtime::current().service<StoreServices>().billing();
}

void InAppBilling::setup(const BillingService& service) {
    services_.backend().setup(service);
}

void InAppBilling::getProducts(const std::vector<std::string>& productIds,
                               const std::vector<std::string>& subscriptionIds, bool) {
    // The flag stops here; the backend gets only the two id lists.
    services_.backend().getProducts(productIds, subscriptionIds);
}

bool InAppBilling::makePurchase(const PurchaseRequest& request) {
    // With the desktop store, true does not mean bought: the outcome follows as an event, even for
    // an unknown product.
    return services_.backend().makePurchase(request);
}

bool InAppBilling::finishPurchase(const Purchase& purchase) {
    return services_.backend().finishPurchase(purchase);
}

void InAppBilling::consumePurchase(const Purchase& purchase) {
    services_.backend().consumePurchase(purchase);
}

bool InAppBilling::isGetPurchasesSupported() {
    return services_.backend().isGetPurchasesSupported();
}

bool InAppBilling::getPurchases(bool refresh) {
    return services_.backend().getPurchases(refresh);
}

void InAppBilling::restorePurchases(const std::string& applicationUsername) {
    services_.backend().restorePurchases(applicationUsername);
}

bool InAppBilling::verifyPurchase(const Purchase& purchase) {
    return services_.backend().verifyPurchase(purchase);
}

}  // namespace platform
