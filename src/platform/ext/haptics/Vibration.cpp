/*
 * Finds the current movie's haptics service for support checks and access, and makes feedback
 * generators. Creating one touches no backend, so it also works where haptics are unsupported.
 */
#include "platform/ext/haptics/Vibration.h"

#include "platform/ext/haptics/HapticsBackend.h"
#include "platform/ext/haptics/HapticsService.h"
#include "platform/player/Runtime.h"

namespace platform {

bool Vibration::isSupported() {
    return Runtime::current().service<HapticsService>().backend().isSupported();
}

Vibration& Vibration::service() {
    return Runtime::current().service<HapticsService>().vibration();
}

std::shared_ptr<FeedbackGenerator> Vibration::createFeedbackGenerator(FeedbackGeneratorType type) {
    return std::make_shared<FeedbackGenerator>(type);
}

}  // namespace platform
