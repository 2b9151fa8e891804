#pragma once

#include <cstdint>
#include <utility>

#include "platform/events/Callback.h"

namespace platform {

// The global timing functions. Time-outs and intervals share one id counter
// that starts at 1; either clear function cancels either kind.
unsigned setTimeout(Callback callback, double delayMs);
unsigned setInterval(Callback callback, double delayMs);
void clearTimeout(unsigned id);
void clearInterval(unsigned id);
// Whole milliseconds of virtual time since the player started.
int64_t getTimer();

// setTimeout(this, &Clip::removeBuck, 1500, icon): extra arguments go to the call.
template <class O, class... P, class... A>
unsigned setTimeout(O* owner, void (O::*method)(P...), double delayMs, A&&... args) {
    return setTimeout(Callback::member(owner, method, std::forward<A>(args)...), delayMs);
}
template <class O, class... P, class... A>
unsigned setInterval(O* owner, void (O::*method)(P...), double delayMs, A&&... args) {
    return setInterval(Callback::member(owner, method, std::forward<A>(args)...), delayMs);
}

}  // namespace platform
