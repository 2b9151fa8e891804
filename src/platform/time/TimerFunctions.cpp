/*
 * Forwards the global timing calls to the current Runtime's scheduler, passing its virtual clock's
 * time as the moment from which the delay counts.
 */
#include "platform/time/TimerFunctions.h"

#include "platform/player/Runtime.h"

namespace platform {

unsigned setTimeout(Callback callback, double delayMs) {
    Runtime& rt = Runtime::current();
    return rt.scheduler().setTimeout(std::move(callback), delayMs, rt.clock().nowMs());
}

unsigned setInterval(Callback callback, double delayMs) {
    Runtime& rt = Runtime::current();
    return rt.scheduler().setInterval(std::move(callback), delayMs, rt.clock().nowMs());
}

void clearTimeout(unsigned id) {
    // With no current Runtime there is nothing to cancel, so the call does nothing.
    if (Runtime* rt = Runtime::currentOrNull()) rt->scheduler().clear(id);
}

void clearInterval(unsigned id) {
    clearTimeout(id);
}

int64_t getTimer() {
    return Runtime::current().clock().timer();
}

}  // namespace platform
