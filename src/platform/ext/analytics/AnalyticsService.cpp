/*
 * Ties the two fronts to one shared backend. The fronts are made with the service and refer back
 * to it; the backend waits for the first backend() call.
 */
#include "platform/ext/analytics/AnalyticsService.h"

#include "platform/ext/analytics/DesktopAnalytics.h"
#include "platform/ext/analytics/Firebase.h"
#include "platform/ext/analytics/FirebaseAnalytics.h"
#include "platform/player/Runtime.h"

namespace platform {

AnalyticsService::AnalyticsService(Runtime& runtime)
    : runtime_(runtime),
      firebase_(std::make_unique<Firebase>(*this)),
      analytics_(std::make_unique<FirebaseAnalytics>(*this)) {}

// Defaulted here because the header only forward-declares the types the pointers own.
AnalyticsService::~AnalyticsService() = default;

AnalyticsBackend& AnalyticsService::backend() {
    if (!backend_) backend_ = std::make_shared<DesktopAnalytics>(runtime_.environment());
    return *backend_;
}

void AnalyticsService::setBackend(std::shared_ptr<AnalyticsBackend> backend) {
    // After a null pointer, the next backend() call builds a desktop backend again.
    backend_ = std::move(backend);
}

DesktopAnalytics* AnalyticsService::desktop() {
    return dynamic_cast<DesktopAnalytics*>(&backend());
}

}  // namespace platform
