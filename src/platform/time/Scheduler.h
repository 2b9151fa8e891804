#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/events/Callback.h"

namespace platform {

class Timer;

// Pending time-outs, intervals and Timer ticks, fired in the idle step in
// (due time, arming order). Time-outs and intervals share one id counter from
// 1; Timer objects are armed under hidden handles and never take an id.
class Scheduler {
public:
    unsigned setTimeout(Callback callback, double delayMs, double nowMs);
    unsigned setInterval(Callback callback, double delayMs, double nowMs);
    // Cancels a pending time-out or interval; unknown ids do nothing.
    void clear(unsigned id);
    bool isPending(unsigned id) const { return ids_.count(id) != 0; }

    uint64_t armTimer(Timer& timer, double dueMs);
    void disarmTimer(uint64_t handle);

    // Fires what was due at the start of the call, each at most once.
    void runDue(double nowMs);
    size_t pendingCount() const { return entries_.size(); }
    // Expires with the scheduler; a Timer checks it before disarming.
    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Due time of the earliest entry, or infinity.
    double nextDue() const;

private:
    struct Key {
        double due;
        uint64_t seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    struct Entry {
        enum class Kind { Timeout, Interval, TimerTick } kind;
        unsigned id = 0;
        double delay = 0;
        Callback callback;
        Timer* timer = nullptr;
    };

    Key arm(Entry entry, double due);
    static double sanitizeDelay(double delayMs);

    std::map<Key, Entry> entries_;
    std::unordered_map<unsigned, Key> ids_;
    std::unordered_map<uint64_t, Key> timerHandles_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
    unsigned nextId_ = 1;
    uint64_t nextSeq_ = 1;
};

}  // namespace platform
