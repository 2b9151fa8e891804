/*
 * Passes each line to the installed sink, or writes it to standard error with its level name while
 * there is none. The sink is a function-local static, so logging works even during the start-up of
 * other static objects.
 */
#include "platform/player/Log.h"

#include <iostream>

namespace platform {

namespace {

Log::Sink& logSink() {
    static Log::Sink s;
    return s;
}

const char* levelName(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::write(Level level, const std::string& message) {
    if (logSink()) {
        logSink()(level, message);
        return;
    }
    std::cerr << "longshot: " << levelName(level) << ": " << message << '\n';
}

void Log::setSink(Sink s) {
    logSink() = std::move(s);
}

}  // namespace platform
