#pragma once

#include <iosfwd>

namespace platform {

class CommandLine;
class GameFactory;

// Plays the movie without a window on the virtual clock: the script (if
// any), then --run-ms of time. Sound is silent. Returns the exit code;
// failures are printed to `err`.
class HeadlessHost {
public:
    static int run(const CommandLine& commandLine, const GameFactory& factory, std::ostream& err);
};

}  // namespace platform
