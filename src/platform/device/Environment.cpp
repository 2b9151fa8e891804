/*
 * Picks the data folder from the user's environment variables.
 */
#include "platform/device/Environment.h"

#include <cstdlib>

namespace platform {

std::string Environment::defaultDataDir() {
    // An empty variable counts as unset; the last fallback is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/longshot";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/longshot";
    return "longshot-data";
}

}  // namespace platform
