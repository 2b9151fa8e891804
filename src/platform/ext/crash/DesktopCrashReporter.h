#pragma once

#include <optional>
#include <string>

#include "platform/device/Environment.h"
#include "platform/ext/crash/CrashBackend.h"

namespace platform {

// Crash reporting on the desktop. Collection (enableCollection or
// setUncaughtExceptionHandler) installs CrashSignalHandler, which leaves
// <dataDir>/crash-marker.txt behind when the process dies of a fatal
// signal. The marker found when the movie starts is the previous run's
// crash; purging it deletes the file. With no data folder nothing is
// recorded. Supported unless settings "crash.supported" is false.
class DesktopCrashReporter : public CrashBackend {
public:
    static constexpr const char* kMarkerName = "crash-marker.txt";

    explicit DesktopCrashReporter(const Environment& environment);

    bool isSupported() override { return supported_; }
    void enableCollection() override;
    void forceCrash() override;
    bool hasPendingException() override { return pending_.has_value(); }
    std::optional<ExceptionReport> getPendingException(bool purge) override;
    void setUncaughtExceptionHandler() override;

    bool collecting() const { return collecting_; }
    const std::string& markerPath() const { return markerPath_; }

    // The report a marker stands for. A marker that cannot be read still
    // reports a crash, named "unknown".
    static ExceptionReport parseMarker(const std::string& text, std::int64_t fileTimeMs);

private:
    void readMarker();

    bool supported_;
    bool collecting_ = false;
    std::string markerPath_;
    std::optional<ExceptionReport> pending_;
};

}  // namespace platform
