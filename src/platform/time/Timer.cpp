/*
 * Runs a repeating timer on the scheduler of the current Runtime. Each tick is a one-shot entry,
 * so `start` arms the first and `tick` arms the next after its listeners have run. `handle_` is
 * nonzero only while an entry is armed.
 */
#include "platform/time/Timer.h"

#include <cmath>

#include "platform/events/TimerEvent.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {
// `isfinite` also turns away NaN, which `delay < 0` alone would let through.
void checkDelay(double delay) {
    if (!std::isfinite(delay) || delay < 0)
        throw ScriptError::rangeError(2066, "The Timer delay specified is out of range.");
}
}  // namespace

Timer::Timer(double delay, int repeatCount) : delay_(delay), repeatCount_(repeatCount) {
    checkDelay(delay);
}

Timer::~Timer() {
    disarm();
}

void Timer::arm() {
    Runtime& rt = Runtime::current();
    scheduler_ = &rt.scheduler();
    schedulerLife_ = scheduler_->lifeToken();
    handle_ = scheduler_->armTimer(*this, rt.clock().nowMs() + delay_);
}

void Timer::disarm() {
    if (!handle_) return;
    // The life token tells whether `scheduler_` still points to a live scheduler.
    if (!schedulerLife_.expired()) scheduler_->disarmTimer(handle_);
    handle_ = 0;
}

void Timer::setDelay(double delay) {
    checkDelay(delay);
    delay_ = delay;
    if (running_) {
        disarm();
        arm();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    // Lowering the count to 3 after 3 ticks stops the timer without a TIMER_COMPLETE.
    if (running_ && count != 0 && count <= currentCount_) stop();
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    arm();
}

void Timer::stop() {
    running_ = false;
    disarm();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick() {
    // The fired entry is spent. Zeroing the handle first lets the last line see whether a listener
    // has already armed a new one, as `setDelay` does.
    handle_ = 0;
    // Keeps a shared timer alive if a listener drops the last outside reference.
    auto keep = weak_from_this().lock();
    ++currentCount_;
    TimerEvent timer(TimerEvent::TIMER);
    dispatchEvent(timer);
    if (repeatCount_ != 0 && currentCount_ >= repeatCount_) {
        running_ = false;
        disarm();
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
        return;
    }
    if (running_ && !handle_) arm();
}

}  // namespace platform
