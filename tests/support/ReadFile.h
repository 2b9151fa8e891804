#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The whole file as bytes, once every save in the background is on the disk;
// empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace testing_support
