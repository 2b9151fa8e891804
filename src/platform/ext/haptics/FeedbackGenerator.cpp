/*
 * Passes each request, with the generator's fixed type, to the current movie's haptics backend,
 * looked up anew per call so a generator holds no reference to a movie.
 */
#include "platform/ext/haptics/FeedbackGenerator.h"

#include "platform/ext/haptics/HapticsBackend.h"
#include "platform/ext/haptics/HapticsService.h"
#include "platform/player/Runtime.h"

namespace platform {

void FeedbackGenerator::prepare() {
    if (Runtime* runtime = Runtime::currentOrNull()) runtime->service<HapticsService>().backend().prepare(type_);
}

void FeedbackGenerator::performFeedback() {
    if (Runtime* runtime = Runtime::currentOrNull())
        runtime->service<HapticsService>().backend().performFeedback(type_);
}

}  // namespace platform
