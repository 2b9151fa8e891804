#pragma once

#include <optional>

#include "platform/ext/crash/ExceptionReport.h"

namespace platform {

// What does the work behind FirebaseCrashlytics and Exceptions: the desktop
// crash marker or a test double.
class CrashBackend {
public:
    virtual ~CrashBackend();

    virtual bool isSupported() = 0;
    virtual void enableCollection() = 0;
    // The desktop dies of SIGABRT; a double only records the call.
    virtual void forceCrash() = 0;
    virtual bool hasPendingException() = 0;
    virtual std::optional<ExceptionReport> getPendingException(bool purge) = 0;
    virtual void setUncaughtExceptionHandler() = 0;
};

}  // namespace platform
