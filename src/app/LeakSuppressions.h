#pragma once

// Under the leak checker (sanitizer builds): system libraries that keep their
// caches until exit (fontconfig and pango behind the renderer's fonts, D-Bus
// behind SDL) are not our leaks. The game's main and every test program hand
// this list and these options to the checker.
namespace platform {

inline constexpr const char* kLeakSuppressions =
    "leak:libfontconfig.so\n"
    "leak:libpango\n"
    "leak:libcairo.so\n"
    "leak:libglib-2.0.so\n"
    "leak:libdbus-1.so\n";

// Suppressed leaks are not reported: a clean run leaves stderr empty.
inline constexpr const char* kLeakCheckOptions = "print_suppressions=0";

}  // namespace platform
