// Under the leak checker: system libraries that keep their caches until exit
// (fontconfig and pango behind the renderer's fonts) are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libdbus-1.so\n";
}
