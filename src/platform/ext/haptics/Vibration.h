#pragma once

#include <memory>

#include "platform/ext/haptics/FeedbackGenerator.h"
#include "platform/ext/haptics/FeedbackGeneratorType.h"

namespace platform {

// The haptics service of the movie.
class Vibration {
public:
    static bool isSupported();
    static Vibration& service();

    std::shared_ptr<FeedbackGenerator> createFeedbackGenerator(FeedbackGeneratorType type);
};

}  // namespace platform
