/*
 * Hands the message to std::runtime_error and keeps the exit code beside it.
 */
#include "app/HostError.h"

namespace platform {

HostError::HostError(int exitCode, const std::string& message) : std::runtime_error(message), exitCode_(exitCode) {}

}  // namespace platform
