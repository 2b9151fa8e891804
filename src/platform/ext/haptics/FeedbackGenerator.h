#pragma once

#include "platform/ext/haptics/FeedbackGeneratorType.h"

namespace platform {

// A haptic feedback of one type. Calls go to the backend of the movie
// current at the time of the call; with no movie they do nothing.
class FeedbackGenerator {
public:
    explicit FeedbackGenerator(FeedbackGeneratorType type) : type_(type) {}

    FeedbackGeneratorType type() const { return type_; }
    // Readies the hardware for a feedback that follows soon.
    void prepare();
    void performFeedback();

private:
    FeedbackGeneratorType type_;
};

}  // namespace platform
