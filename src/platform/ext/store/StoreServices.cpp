/*
 * Owns a movie's billing dispatcher and its backend, and keeps the two connected.
 */
#include "platform/ext/store/StoreServices.h"

#include "platform/ext/store/DesktopStore.h"
#include "platform/ext/store/InAppBilling.h"
#include "platform/player/Runtime.h"

namespace platform {

StoreServices::StoreServices(Runtime& runtime)
    : runtime_(runtime), billing_(std::make_shared<InAppBilling>(*this)) {}

StoreServices::~StoreServices() {
    // A backend shared with others can outlive this object, so its raw runtime pointer is cleared
    // here.
    if (backend_) backend_->connect(nullptr, {});
}

StoreBackend& StoreServices::backend() {
    if (!backend_) setBackend(std::make_shared<DesktopStore>(runtime_.environment()));
    return *backend_;
}

void StoreServices::setBackend(std::shared_ptr<StoreBackend> backend) {
    if (backend_) backend_->connect(nullptr, {});
    backend_ = std::move(backend);
    if (backend_) backend_->connect(&runtime_, billing_);
}

DesktopStore* StoreServices::desktop() {
    // Going through backend() means that asking for the overlay store also creates it when no
    // backend is set.
    return dynamic_cast<DesktopStore*>(&backend());
}

}  // namespace platform
