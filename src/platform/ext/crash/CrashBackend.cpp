/*
 * Defines the virtual destructor, so a backend can be deleted through its base.
 */
#include "platform/ext/crash/CrashBackend.h"

namespace platform {

CrashBackend::~CrashBackend() = default;

}  // namespace platform
