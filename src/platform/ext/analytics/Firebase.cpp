/*
 * Passes initialisation to whichever backend is in place. The static calls find the service
 * through the current Runtime, whereas the members use the service they were built with.
 */
#include "platform/ext/analytics/Firebase.h"

#include "platform/ext/analytics/AnalyticsBackend.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/player/Runtime.h"

namespace platform {

Firebase::Firebase(AnalyticsService& services) : services_(services) {}

bool Firebase::isSupported() {
    return Runtime::current().service<AnalyticsService>().backend().isSupported();
}

Firebase& Firebase::service() {
    return Runtime::current().service<AnalyticsService>().firebase();
}

bool Firebase::initialiseApp() {
    return services_.backend().initialiseApp();
}

FirebaseAnalytics& Firebase::analytics() {
    return services_.analytics();
}

}  // namespace platform
