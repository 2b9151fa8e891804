#include "platform/device/System.h"

#include <unistd.h>

#include <fstream>

namespace platform {

uint64_t System::totalMemory() {
    // /proc/self/statm: total and resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<uint64_t>(page) : 0;
}

}  // namespace platform
