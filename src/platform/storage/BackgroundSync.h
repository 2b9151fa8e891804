#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// One worker thread that finishes saves off the frame: the slow part of an
// atomic save (syncing the written file, renaming it into place, syncing its
// folder) runs here in the order the saves were handed over.
class BackgroundSync {
public:
    // What became of one handed-over job.
    class Ticket {
    public:
        // Blocks until the job has run; its failure text, empty when it worked.
        std::string wait() const;

    private:
        friend class BackgroundSync;
        struct State;
        std::shared_ptr<State> state_;
    };

    static BackgroundSync& instance();

    // Queues `job`; a job reports failure by throwing.
    Ticket submit(std::function<void()> job);
    // Blocks until every job handed over so far has run.
    void waitIdle();

    ~BackgroundSync();

private:
    BackgroundSync();
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<Ticket::State>>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
