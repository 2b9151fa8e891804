/*
 * Forwards crash-report calls to the crash backend. The static methods find the current movie's
 * CrashService through Runtime, while the instance methods use the service given at construction,
 * which is held by reference and must outlive this object.
 */
#include "platform/ext/crash/Exceptions.h"

#include "platform/ext/crash/CrashBackend.h"
#include "platform/ext/crash/CrashService.h"
#include "platform/player/Runtime.h"

namespace platform {

Exceptions::Exceptions(CrashService& services) : services_(services) {}

bool Exceptions::isSupported() {
    return Runtime::current().service<CrashService>().backend().isSupported();
}

Exceptions& Exceptions::service() {
    return Runtime::current().service<CrashService>().exceptions();
}

bool Exceptions::hasPendingException() {
    return services_.backend().hasPendingException();
}

std::optional<ExceptionReport> Exceptions::getPendingException(bool purge) {
    return services_.backend().getPendingException(purge);
}

void Exceptions::setUncaughtExceptionHandler() {
    services_.backend().setUncaughtExceptionHandler();
}

}  // namespace platform
