#include "platform/player/SourcePaths.h"

#ifndef LONGSHOT_SOURCE_DIR
#define LONGSHOT_SOURCE_DIR "."
#endif

namespace platform {

std::string sourceAssetDir() { return std::string(LONGSHOT_SOURCE_DIR) + "/assets"; }
std::string sourceConfigDir() { return std::string(LONGSHOT_SOURCE_DIR) + "/config"; }

}  // namespace platform
