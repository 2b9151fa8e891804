/*
 * Forwards collection and forced crashes to the backend of a CrashService. Static lookups go
 * through the current Runtime; instance calls use the service reference taken at construction, so
 * that service must outlive this object.
 */
#include "platform/ext/crash/FirebaseCrashlytics.h"

#include "platform/ext/crash/CrashBackend.h"
#include "platform/ext/crash/CrashService.h"
#include "platform/player/Runtime.h"

namespace platform {

FirebaseCrashlytics::FirebaseCrashlytics(CrashService& services) : services_(services) {}

bool FirebaseCrashlytics::isSupported() {
    return Runtime::current().service<CrashService>().backend().isSupported();
}

FirebaseCrashlytics& FirebaseCrashlytics::service() {
    return Runtime::current().service<CrashService>().crashlytics();
}

void FirebaseCrashlytics::enableCollection() {
    services_.backend().enableCollection();
}

void FirebaseCrashlytics::forceCrash() {
    services_.backend().forceCrash();
}

}  // namespace platform
