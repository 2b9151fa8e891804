/*
 * Forwards the game's analytics calls to the backend and hands its answer back unchanged. The
 * backend is asked for anew on each call, so one swapped in through setBackend() takes effect at
 * once. service() finds the instance of the current Runtime.
 */
#include "platform/ext/analytics/FirebaseAnalytics.h"

#include "platform/ext/analytics/AnalyticsBackend.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/player/Runtime.h"

namespace platform {

FirebaseAnalytics::FirebaseAnalytics(AnalyticsService& services) : services_(services) {}

FirebaseAnalytics& FirebaseAnalytics::service() {
    return Runtime::current().service<AnalyticsService>().analytics();
}

bool FirebaseAnalytics::setUserID(const std::string& id) {
    return services_.backend().setUserID(id);
}

bool FirebaseAnalytics::setCurrentScreen(const std::string& name, const std::string& screenClass) {
    return services_.backend().setCurrentScreen(name, screenClass);
}

bool FirebaseAnalytics::logEvent(const EventObject& event) {
    return services_.backend().logEvent(event);
}

}  // namespace platform
