#pragma once

#include <array>
#include <cstddef>

#include "platform/device/Environment.h"
#include "platform/ext/haptics/HapticsBackend.h"

namespace platform {

// Haptics on the desktop: nothing to shake, so prepare and perform are only
// counted per feedback type. Supported unless settings "haptics.supported"
// is false; an unsupported service counts nothing.
class DesktopHaptics : public HapticsBackend {
public:
    explicit DesktopHaptics(const Environment& environment);

    bool isSupported() override { return supported_; }
    void prepare(FeedbackGeneratorType type) override;
    void performFeedback(FeedbackGeneratorType type) override;

    int prepared(FeedbackGeneratorType type) const { return prepared_[index(type)]; }
    int performed(FeedbackGeneratorType type) const { return performed_[index(type)]; }

private:
    static constexpr std::size_t kTypes = 2;
    static std::size_t index(FeedbackGeneratorType type) { return static_cast<std::size_t>(type); }

    bool supported_;
    std::array<int, kTypes> prepared_{};
    std::array<int, kTypes> performed_{};
};

}  // namespace platform
