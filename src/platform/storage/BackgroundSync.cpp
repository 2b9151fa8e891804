/*
 * Runs jobs one at a time on a single thread, in the order of submission, and reports each outcome
 * through a ticket. The queue and both flags are guarded by one mutex, while each ticket has its
 * own, so waiting for one job does not hold up the queue. One condition variable serves both the
 * worker and waitIdle, hence notify_all.
 */
#include "platform/storage/BackgroundSync.h"

#include <exception>

namespace platform {

struct BackgroundSync::Ticket::State {
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    std::string failure;
};

std::string BackgroundSync::Ticket::wait() const {
    // A ticket that came from no submit has nothing to wait for and reads as success.
    if (!state_) return {};
    std::unique_lock lock(state_->mutex);
    state_->ran.wait(lock, [this] { return state_->done; });
    return state_->failure;
}

BackgroundSync& BackgroundSync::instance() {
    static BackgroundSync sync;
    return sync;
}

// worker_ is declared last, so the mutex, queue and flags exist before the thread touches them.
BackgroundSync::BackgroundSync() : worker_([this] { work(); }) {}

BackgroundSync::~BackgroundSync() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;  // the queue is still drained first
    }
    changed_.notify_all();
    worker_.join();
}

BackgroundSync::Ticket BackgroundSync::submit(std::function<void()> job) {
    Ticket ticket;
    ticket.state_ = std::make_shared<Ticket::State>();
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(job), ticket.state_);
    }
    changed_.notify_all();
    return ticket;
}

void BackgroundSync::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundSync::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        auto [job, state] = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so waitIdle cannot find an empty queue while this
        // job has yet to run.
        busy_ = true;
        lock.unlock();
        std::string failure;
        try {
            job();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown failure";
        }
        {
            std::lock_guard done(state->mutex);
            state->done = true;
            state->failure = std::move(failure);
        }
        state->ran.notify_all();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
