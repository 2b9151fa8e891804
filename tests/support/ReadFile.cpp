#include "support/ReadFile.h"

#include <fstream>
#include <iterator>

#include "platform/storage/SharedObject.h"

namespace testing_support {

std::string readFile(const std::filesystem::path& path) {
    // Saves finish on a background thread: what a test reads is what is on the disk.
    platform::SharedObject::waitForSaves();
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
