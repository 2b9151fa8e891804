/*
 * Records haptic calls as text in one shared list, so the order between prepare and perform is
 * kept. Calls are recorded even when `supported` is false.
 */
#include "platform/ext/haptics/HapticsDouble.h"

namespace platform {

void HapticsDouble::prepare(FeedbackGeneratorType type) {
    calls.push_back(std::string("prepare ") + typeName(type));
}

void HapticsDouble::performFeedback(FeedbackGeneratorType type) {
    calls.push_back(std::string("perform ") + typeName(type));
}

const char* HapticsDouble::typeName(FeedbackGeneratorType type) {
    return type == FeedbackGeneratorType::SELECTION ? "selection" : "impact";
}

}  // namespace platform
