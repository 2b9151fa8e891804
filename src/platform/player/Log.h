#pragma once

#include <functional>
#include <string>

namespace platform {

// The runtime's own log lines (warnings about bad input, uncaught errors).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void write(Level level, const std::string& message);
    static void info(const std::string& message) { write(Level::Info, message); }
    static void warning(const std::string& message) { write(Level::Warning, message); }
    static void error(const std::string& message) { write(Level::Error, message); }

    // Replaces where lines go (stderr by default); an empty sink restores it.
    static void setSink(Sink sink);
};

}  // namespace platform
