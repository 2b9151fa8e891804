/*
 * Turns two build-time definitions into folder paths, which fall back to the working directory and
 * to an empty string when left undefined.
 */
#include "platform/player/SourcePaths.h"

#ifndef LONGSHOT_SOURCE_DIR
#define LONGSHOT_SOURCE_DIR "."
#endif
#ifndef LONGSHOT_BUILD_ASSET_DIR
#define LONGSHOT_BUILD_ASSET_DIR ""
#endif

namespace platform {

std::string sourceAssetDir() { return std::string(LONGSHOT_SOURCE_DIR) + "/assets"; }
std::string sourceConfigDir() { return std::string(LONGSHOT_SOURCE_DIR) + "/config"; }
std::string buildAssetDir() { return LONGSHOT_BUILD_ASSET_DIR; }

}  // namespace platform
