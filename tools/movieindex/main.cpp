// Writes the index of the movie library at build time: every file of the
// folder is read and checked in full, the game's classes are checked against
// it, then the place of each symbol in its file is written to INDEX, so the
// game reads a symbol only when it first uses it. A library with a fault gets
// no index (the game then reads the folder in full and reports the fault as it
// starts); the build goes on.
//
// usage: longshot_movieindex FOLDER INDEX

#include <cstdio>
#include <exception>

#include "app/GameClasses.h"
#include "app/LeakSuppressions.h"
#include "platform/library/LibraryIndex.h"
#include "platform/library/SymbolRegistry.h"

// Under the leak checker the tool runs in the build: the system libraries'
// caches are not its leaks, as for the game.
extern "C" const char* __lsan_default_suppressions() { return platform::kLeakSuppressions; }
extern "C" const char* __lsan_default_options() { return platform::kLeakCheckOptions; }

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER INDEX\n", argv[0]);
        return 2;
    }
    try {
        platform::SymbolRegistry classes;
        longshot::registerGameClasses(classes);
        platform::LibraryIndex::write(argv[1], argv[2], &classes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "warning: no index of the movie library was written: %s\n", e.what());
    }
    return 0;
}
