#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ext/crash/CrashBackend.h"

namespace platform {

// Crash reporting for tests: a scripted pending report, and a record of the
// calls ("enableCollection", "forceCrash", "setUncaughtExceptionHandler",
// "getPendingException purge", "getPendingException keep"). Nothing crashes.
class CrashDouble : public CrashBackend {
public:
    bool supported = true;
    std::optional<ExceptionReport> pending;
    std::vector<std::string> calls;

    bool isSupported() override { return supported; }
    void enableCollection() override { calls.push_back("enableCollection"); }
    void forceCrash() override { calls.push_back("forceCrash"); }
    bool hasPendingException() override { return pending.has_value(); }
    std::optional<ExceptionReport> getPendingException(bool purge) override;
    void setUncaughtExceptionHandler() override { calls.push_back("setUncaughtExceptionHandler"); }
};

}  // namespace platform
