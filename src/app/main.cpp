#include <iostream>
#include <string>
#include <vector>

#include "app/GameFactory.h"
#include "app/Launcher.h"

// Under the leak checker (sanitizer builds): system libraries that keep their
// caches until exit (fontconfig and pango behind the fonts, D-Bus behind SDL)
// are not our leaks. The test programs carry the same list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libdbus-1.so\n";
}

// Suppressed leaks are not reported: a clean run leaves stderr empty.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::Launcher::run(args, platform::GameFactory(), std::cout, std::cerr);
}
