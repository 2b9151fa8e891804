/*
 * Defines the virtual destructor through which derived backends are destroyed.
 */
#include "platform/ext/haptics/HapticsBackend.h"

namespace platform {

HapticsBackend::~HapticsBackend() = default;

}  // namespace platform
