#pragma once

#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {

class Scheduler;

// Ticks every `delay` ms of virtual time: TIMER, and TIMER_COMPLETE after
// `repeatCount` ticks (0 = forever). Its ticks never take a time-out id.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    void setDelay(double delay);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    void start();
    void stop();
    void reset();

private:
    friend class Scheduler;
    void tick();
    void arm();
    void disarm();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    uint64_t handle_ = 0;
    Scheduler* scheduler_ = nullptr;          // the one the handle belongs to
    std::weak_ptr<const void> schedulerLife_;
};

}  // namespace platform
