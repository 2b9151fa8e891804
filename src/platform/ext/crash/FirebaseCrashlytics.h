#pragma once

namespace platform {

class CrashService;

// Crash collection of the movie.
class FirebaseCrashlytics {
public:
    explicit FirebaseCrashlytics(CrashService& services);

    static bool isSupported();
    static FirebaseCrashlytics& service();

    void enableCollection();
    // Developer panel: the game dies of SIGABRT, leaving a crash report for the next run.
    void forceCrash();

private:
    CrashService& services_;
};

}  // namespace platform
