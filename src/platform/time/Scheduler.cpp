/*
 * Runs time-outs, intervals and Timer ticks from one queue ordered by due time. Entries are filed
 * through arm(), and side maps lead from an id or a timer handle to the queue key so that they can
 * be cancelled. The caller supplies the current time; runDue() takes whatever is due by then and
 * runs it.
 */
#include "platform/time/Scheduler.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"

namespace platform {

double Scheduler::sanitizeDelay(double delayMs) {
    // NaN, infinite and negative delays become 0.
    return std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
}

Scheduler::Key Scheduler::arm(Entry entry, double due) {
    const Key key{due, nextSeq_++};
    // An interval re-armed under the same id replaces its old key here. This must come before the
    // entry is moved from.
    if (entry.kind != Entry::Kind::TimerTick) ids_[entry.id] = key;
    entries_.emplace(key, std::move(entry));
    return key;
}

unsigned Scheduler::setTimeout(Callback callback, double delayMs, double nowMs) {
    const unsigned id = nextId_++;
    const double delay = sanitizeDelay(delayMs);
    arm(Entry{Entry::Kind::Timeout, id, delay, std::move(callback), nullptr}, nowMs + delay);
    return id;
}

unsigned Scheduler::setInterval(Callback callback, double delayMs, double nowMs) {
    const unsigned id = nextId_++;
    const double delay = sanitizeDelay(delayMs);
    arm(Entry{Entry::Kind::Interval, id, delay, std::move(callback), nullptr}, nowMs + delay);
    return id;
}

void Scheduler::clear(unsigned id) {
    auto it = ids_.find(id);
    if (it == ids_.end()) return;
    entries_.erase(it->second);
    ids_.erase(it);
}

uint64_t Scheduler::armTimer(Timer& timer, double dueMs) {
    const Key key = arm(Entry{Entry::Kind::TimerTick, 0, 0, {}, &timer}, dueMs);
    timerHandles_[key.seq] = key;
    return key.seq;
}

void Scheduler::disarmTimer(uint64_t handle) {
    auto it = timerHandles_.find(handle);
    if (it == timerHandles_.end()) return;
    entries_.erase(it->second);
    timerHandles_.erase(it);
}

double Scheduler::nextDue() const {
    return entries_.empty() ? std::numeric_limits<double>::infinity() : entries_.begin()->first.due;
}

void Scheduler::runDue(double nowMs) {
    // The due keys are listed first, so entries armed by a callback wait for the next call, even
    // with no delay.
    std::vector<Key> due;
    for (const auto& [key, entry] : entries_) {
        if (key.due > nowMs) break;
        due.push_back(key);
    }
    for (const Key& key : due) {
        auto it = entries_.find(key);
        if (it == entries_.end()) continue;  // cleared by an earlier callback
        Entry entry = std::move(it->second);
        entries_.erase(it);
        switch (entry.kind) {
        case Entry::Kind::Timeout:
            ids_.erase(entry.id);
            try {
                entry.callback();
            } catch (const std::exception& e) {
                Runtime::reportUncaught(e, "time-out " + std::to_string(entry.id));
            }
            break;
        case Entry::Kind::Interval: {
            const Callback callback = entry.callback;
            const unsigned id = entry.id;
            const double delay = entry.delay;
            // Re-armed before the callback runs, so that the callback can clear its own interval.
            // Counting from nowMs means missed turns are not made up: due at 30 but run at 40 with
            // a delay of 30, it is next due at 70.
            arm(std::move(entry), nowMs + delay);
            try {
                callback();
            } catch (const std::exception& e) {
                Runtime::reportUncaught(e, "interval " + std::to_string(id));
            }
            break;
        }
        case Entry::Kind::TimerTick:
            timerHandles_.erase(key.seq);
            entry.timer->tick();
            break;
        }
    }
}

}  // namespace platform
