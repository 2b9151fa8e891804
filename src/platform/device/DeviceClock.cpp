/*
 * Reads either a fixed time or the system time plus an offset, with `fixed_` choosing between
 * them.
 */
#include "platform/device/DeviceClock.h"

#include <chrono>

namespace platform {

double DeviceClock::nowMs() const {
    return fixed_ ? fixedMs_ : systemNowMs() + offsetMs_;
}

void DeviceClock::setFixedTime(double msSince1970) {
    fixed_ = true;
    fixedMs_ = msSince1970;
    offsetMs_ = 0;
}

// Fixed at 1000, advance(500) makes the clock read 1500 until the next change; unfixed, repeated
// advances add up in the offset.
void DeviceClock::advance(double ms) {
    if (fixed_) fixedMs_ += ms;
    else offsetMs_ += ms;
}

void DeviceClock::useSystemClock() {
    fixed_ = false;
    fixedMs_ = offsetMs_ = 0;
}

double DeviceClock::systemNowMs() {
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace platform
