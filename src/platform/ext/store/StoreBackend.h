#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Object.h"
#include "platform/ext/store/BillingService.h"
#include "platform/ext/store/Purchase.h"
#include "platform/ext/store/PurchaseRequest.h"

namespace platform {

class Runtime;

// What does the work behind InAppBilling: the desktop sandbox store or a test
// double. Results never arrive inside a call: they are delivered as events
// on the connected target in a later frame's idle step.
class StoreBackend : public Object {
public:
    ~StoreBackend() override;

    virtual bool isSupported() = 0;
    virtual void setup(const BillingService& service) = 0;
    virtual void getProducts(const std::vector<std::string>& productIds,
                             const std::vector<std::string>& subscriptionIds) = 0;
    // False when the request was refused outright (no event follows).
    virtual bool makePurchase(const PurchaseRequest& request) = 0;
    virtual bool finishPurchase(const Purchase& purchase) = 0;
    virtual void consumePurchase(const Purchase& purchase) = 0;
    virtual bool isGetPurchasesSupported() = 0;
    virtual bool getPurchases(bool refresh) = 0;
    virtual void restorePurchases(const std::string& applicationUsername) = 0;
    // True when the store vouches for the purchase (its receipt or signature
    // checks out); nothing may be granted for one it does not.
    virtual bool verifyPurchase(const Purchase& purchase) = 0;

    // Where results go. A null runtime disconnects: later results are dropped.
    void connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target);

protected:
    Runtime* runtime() const { return runtime_; }
    // Dispatches the event on the target in the next idle step.
    void deliver(std::shared_ptr<Event> event);
    // Runs `dispatch`, which hands one delivered event to its listeners; a
    // backend may gather what they change while it runs and store it once.
    virtual void handleDelivery(const std::function<void()>& dispatch) { dispatch(); }
    // Called when the backend is disconnected from its movie.
    virtual void disconnected() {}

private:
    Runtime* runtime_ = nullptr;
    std::weak_ptr<EventDispatcher> target_;
};

}  // namespace platform
