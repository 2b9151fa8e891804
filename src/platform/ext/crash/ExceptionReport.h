#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A crash of an earlier run, as the crash-report service hands it back.
struct ExceptionReport {
    std::int64_t timestamp = 0;  // ms since 1970
    std::string name;            // "SIGSEGV", …
    std::string reason;          // "signal 11"
    std::string report;          // the full text recorded at the crash
};

}  // namespace platform
