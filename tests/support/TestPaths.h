#pragma once

#include <string>

namespace testing_support {

// tests/data of the source tree.
std::string testDataDir();

}  // namespace testing_support
