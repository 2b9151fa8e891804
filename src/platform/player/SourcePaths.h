#pragma once

#include <string>

namespace platform {

// The folders of the source tree the program was built from. They are set in
// this one translation unit so that nothing else depends on the checkout's
// location.
std::string sourceAssetDir();
std::string sourceConfigDir();
// The build tree's generated assets (the synthesized sounds); empty when the
// program was built without one.
std::string buildAssetDir();

}  // namespace platform
