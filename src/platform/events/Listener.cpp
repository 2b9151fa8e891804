/*
 * Gives listeners their identity and calls them, doing nothing once a tracked owner is gone.
 */
#include "platform/events/Listener.h"

#include <atomic>

namespace platform {

namespace {
uint64_t nextSerial() {
    static std::atomic<uint64_t> serial{0};
    // Starts at 1, so these keys never equal those of member or plain functions, whose serial
    // stays 0.
    return ++serial;
}
}  // namespace

Listener::Listener(Fn fn) : fn_(std::move(fn)) {
    key_.serial = nextSerial();
}

Listener Listener::function(void (*fn)(Event&)) {
    Listener l;
    l.fn_ = fn;
    // The pointer's bytes are the key, so wrapping the same function again gives an equal
    // listener.
    std::memcpy(l.key_.code.data(), &fn, sizeof(fn));
    return l;
}

void Listener::operator()(Event& event) const {
    if (!alive() || !fn_) return;
    fn_(event);
}

}  // namespace platform
