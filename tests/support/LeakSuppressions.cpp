// Under the leak checker (sanitizer builds): system libraries that keep their
// caches until exit (fontconfig and pango behind the renderer's fonts, D-Bus
// behind SDL) are not our leaks. An object library linked whole into each test
// program; src/app/main.cpp carries the same list for the game.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libdbus-1.so\n";
}

// Suppressed leaks are not reported: a clean run leaves stderr empty.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
