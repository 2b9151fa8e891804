/*
 * Passes the command line, without the program name, to Launcher::run with a new GameFactory and
 * the standard streams; what it returns becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/GameFactory.h"
#include "app/Launcher.h"
#include "app/LeakSuppressions.h"

// The leak checker's list for the game (sanitizer builds).
extern "C" const char* __lsan_default_suppressions() { return platform::kLeakSuppressions; }
extern "C" const char* __lsan_default_options() { return platform::kLeakCheckOptions; }

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::Launcher::run(args, platform::GameFactory(), std::cout, std::cerr);
}
