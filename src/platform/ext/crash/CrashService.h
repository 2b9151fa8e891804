#pragma once

#include <memory>

namespace platform {

class CrashBackend;
class DesktopCrashReporter;
class Exceptions;
class FirebaseCrashlytics;
class Runtime;

// Per-movie state of crash reporting: the FirebaseCrashlytics and Exceptions
// fronts and the backend doing the work, the desktop crash marker unless a
// test puts a double in.
class CrashService {
public:
    explicit CrashService(Runtime& runtime);
    ~CrashService();
    CrashService(const CrashService&) = delete;
    CrashService& operator=(const CrashService&) = delete;

    FirebaseCrashlytics& crashlytics() { return *crashlytics_; }
    Exceptions& exceptions() { return *exceptions_; }
    // Made on first use from the movie's environment.
    CrashBackend& backend();
    void setBackend(std::shared_ptr<CrashBackend> backend);
    // Null when another backend is in place.
    DesktopCrashReporter* desktop();

private:
    Runtime& runtime_;
    std::unique_ptr<FirebaseCrashlytics> crashlytics_;
    std::unique_ptr<Exceptions> exceptions_;
    std::shared_ptr<CrashBackend> backend_;
};

}  // namespace platform
