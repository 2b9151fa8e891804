#pragma once

#include <cstdint>

namespace platform {

class System {
public:
    // Resident memory of the process in bytes (0 when it cannot be read).
    static uint64_t totalMemory();
};

}  // namespace platform
