/*
 * Joins the Crashlytics and Exceptions fronts to one backend, so both see the same pending report.
 * The backend is built at the first backend() call; setting one earlier means no desktop reporter
 * is made.
 */
#include "platform/ext/crash/CrashService.h"

#include "platform/ext/crash/DesktopCrashReporter.h"
#include "platform/ext/crash/Exceptions.h"
#include "platform/ext/crash/FirebaseCrashlytics.h"
#include "platform/player/Runtime.h"

namespace platform {

CrashService::CrashService(Runtime& runtime)
    : runtime_(runtime),
      crashlytics_(std::make_unique<FirebaseCrashlytics>(*this)),
      exceptions_(std::make_unique<Exceptions>(*this)) {}

// The owned types are complete only here, not in the header.
CrashService::~CrashService() = default;

CrashBackend& CrashService::backend() {
    if (!backend_) backend_ = std::make_shared<DesktopCrashReporter>(runtime_.environment());
    return *backend_;
}

void CrashService::setBackend(std::shared_ptr<CrashBackend> backend) {
    backend_ = std::move(backend);
}

DesktopCrashReporter* CrashService::desktop() {
    // This goes through backend(), so asking can itself create the desktop reporter.
    return dynamic_cast<DesktopCrashReporter*>(&backend());
}

}  // namespace platform
