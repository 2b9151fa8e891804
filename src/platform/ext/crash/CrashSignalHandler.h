#pragma once

#include <string>

namespace platform {

// The process-wide handler for fatal signals (SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE, SIGILL). It writes a crash marker, restores the default action
// and raises the signal again, so the process still dies of it. Everything
// it does at crash time is async-signal-safe: the marker path is prepared
// beforehand in a static buffer, the text is formatted by hand.
//
// Marker text:
//   signal: SIGSEGV
//   number: 11
//   time: 1712345678901
class CrashSignalHandler {
public:
    // Installs the handler (again), writing the marker to `markerPath`; an
    // empty path writes none. The handler stays installed for the process.
    static void install(const std::string& markerPath);
    static bool installed();

    // Writes the marker for SIGABRT, then dies of SIGABRT.
    [[noreturn]] static void crash(const std::string& markerPath);

    // "SIGSEGV" for SIGSEGV, … ; "signal" for others.
    static const char* signalName(int signal);
};

}  // namespace platform
