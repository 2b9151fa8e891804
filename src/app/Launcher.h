#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

class GameFactory;

// What main() does: reads the options, answers --help and --version, and
// hands over to the headless or the window host. Returns the exit code.
class Launcher {
public:
    static int run(const std::vector<std::string>& args, const GameFactory& factory, std::ostream& out,
                   std::ostream& err);
};

}  // namespace platform
