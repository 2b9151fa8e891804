#pragma once

#include <string>

namespace platform {

// The folders of the source tree the program was built from. They are set in
// this one translation unit so that nothing else depends on the checkout's
// location.
std::string sourceAssetDir();
std::string sourceConfigDir();

}  // namespace platform
