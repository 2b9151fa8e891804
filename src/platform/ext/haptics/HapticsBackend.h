#pragma once

#include "platform/ext/haptics/FeedbackGeneratorType.h"

namespace platform {

// What does the work behind Vibration: the desktop counter or a test double.
class HapticsBackend {
public:
    virtual ~HapticsBackend();

    virtual bool isSupported() = 0;
    virtual void prepare(FeedbackGeneratorType type) = 0;
    virtual void performFeedback(FeedbackGeneratorType type) = 0;
};

}  // namespace platform
