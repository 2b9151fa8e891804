/*
 * Returns the test data folder that the build sets by macro.
 */
#include "support/TestPaths.h"

namespace testing_support {

std::string testDataDir() { return LONGSHOT_TEST_DATA_DIR; }

}  // namespace testing_support
