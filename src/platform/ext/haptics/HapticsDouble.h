#pragma once

#include <string>
#include <vector>

#include "platform/ext/haptics/HapticsBackend.h"

namespace platform {

// Haptics for tests: scripted support, and every call in order as
// "prepare selection", "perform impact", ….
class HapticsDouble : public HapticsBackend {
public:
    bool supported = true;
    std::vector<std::string> calls;

    bool isSupported() override { return supported; }
    void prepare(FeedbackGeneratorType type) override;
    void performFeedback(FeedbackGeneratorType type) override;

    static const char* typeName(FeedbackGeneratorType type);
};

}  // namespace platform
