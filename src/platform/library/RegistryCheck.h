#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SymbolLibrary;
class SymbolRegistry;

// Holds the registered classes and plain-clip rows to the loaded library:
// every row names a movie clip of the library, scripts frames within its
// frame count, and goes only to frames and labels it has; every NamedChild
// field of a class names a child that its symbol's timeline places, on the
// frame the field names when it names one. Each problem is one
// line naming the symbol, the frame and the child or label.
//
// The classes are built once each in a scratch runtime of their own (their
// constructors may reach the current movie), so the check never touches a
// running movie.
class RegistryCheck {
public:
    static std::vector<std::string> problems(const std::shared_ptr<const SymbolLibrary>& library,
                                             const std::shared_ptr<const SymbolRegistry>& registry);
    // Logs each problem as an error; returns whether there were none.
    static bool logProblems(const std::shared_ptr<const SymbolLibrary>& library,
                            const std::shared_ptr<const SymbolRegistry>& registry);
};

}  // namespace platform
