/*
 * Owns the haptics front and a backend that is created lazily, so one set before first use
 * prevents the desktop one from being made.
 */
#include "platform/ext/haptics/HapticsService.h"

#include "platform/ext/haptics/DesktopHaptics.h"
#include "platform/ext/haptics/Vibration.h"
#include "platform/player/Runtime.h"

namespace platform {

HapticsService::HapticsService(Runtime& runtime)
    : runtime_(runtime), vibration_(std::make_unique<Vibration>()) {}

HapticsService::~HapticsService() = default;

HapticsBackend& HapticsService::backend() {
    if (!backend_) backend_ = std::make_shared<DesktopHaptics>(runtime_.environment());
    return *backend_;
}

void HapticsService::setBackend(std::shared_ptr<HapticsBackend> backend) {
    // Setting null makes the next backend() call build a fresh DesktopHaptics, with its counts at
    // zero.
    backend_ = std::move(backend);
}

DesktopHaptics* HapticsService::desktop() {
    return dynamic_cast<DesktopHaptics*>(&backend());
}

}  // namespace platform
