#pragma once

#include <string>
#include <vector>

#include "platform/player/Log.h"

namespace testing_support {

// Collects the runtime's log lines while it lives; stderr again afterwards.
struct LogCapture {
    std::vector<std::string> lines;

    LogCapture() {
        platform::Log::setSink([this](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line, each ended by a newline.
    std::string text() const {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
    // Some one line holds `part`.
    bool mentions(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace testing_support
