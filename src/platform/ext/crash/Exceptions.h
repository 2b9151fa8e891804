#pragma once

#include <optional>

#include "platform/ext/crash/ExceptionReport.h"

namespace platform {

class CrashService;

// The crash-report service of the movie: the crash of the previous run, if
// any, and the native handler that records the next one.
class Exceptions {
public:
    explicit Exceptions(CrashService& services);

    static bool isSupported();
    static Exceptions& service();

    bool hasPendingException();
    // The previous run's crash; purging deletes it, so it is read once.
    std::optional<ExceptionReport> getPendingException(bool purge = true);
    void setUncaughtExceptionHandler();

private:
    CrashService& services_;
};

}  // namespace platform
