#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/Trace.h"

namespace testing_support {

// Collects the debug trace lines (the game's log in developer mode) while it
// lives; stdout again afterwards.
class TraceCapture {
public:
    std::vector<std::string> lines;

    TraceCapture() {
        platform::Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { platform::Trace::setSink({}); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

}  // namespace testing_support
