#pragma once

namespace platform {

// The kinds of haptic feedback: a light tick for selection changes, a knock for impacts.
enum class FeedbackGeneratorType { SELECTION, IMPACT };

}  // namespace platform
