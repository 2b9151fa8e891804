#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/display/ArtShape.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class TextLayoutCache;

// Makes shape pictures on worker threads ahead of the frame that uses them.
// A picture is made by the same code from the same shapes, matrix and colour
// transform wherever it is made, so one made ahead is the very picture the
// frame would have made. The frame that needs an order takes it: finished,
// at once; not started yet, it makes it itself; being made, it waits for the
// rest. The pictures ordered and not yet taken are counted (pendingArea), so
// the shape cache can keep their memory bounded. Pictures no longer wanted
// are freed by the workers too: a cut that drops a shot's pictures (tens of
// megabytes) would otherwise spend milliseconds of the frame giving their
// memory back.
class PictureWorkers {
public:
    // What a picture is made of: the first `count` shapes (none a text or a
    // bitmap), drawn with `local` (their space to the picture) and `color`
    // into a new width × height picture.
    struct Order {
        std::shared_ptr<const std::vector<ArtShape>> shapes;
        size_t count = 0;
        Matrix local;
        ColorTransform color;
        int width = 0, height = 0;
        size_t area() const { return size_t(width) * size_t(height); }
    };
    class Job;

    // `text` is handed to the painters (shapes of the kinds pictured never
    // lay out text). The threads start with the first order.
    PictureWorkers(TextLayoutCache& text, int threads);
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    // Makes the picture of `order` here and now (the caller owns it).
    static cairo_surface_t* paint(const Order& order, TextLayoutCache& text);

    // Orders from one thread. The workers start on what was ordered at the
    // next `wake` (a frame's orders handed over at once, not one by one).
    std::shared_ptr<Job> order(Order order);
    void wake();
    // The finished picture of `job` (the caller owns it); the job is spent.
    cairo_surface_t* take(Job& job);
    // The same when a worker has finished it; else null, and nothing waits.
    cairo_surface_t* takeIfMade(Job& job);
    // The picture is not wanted: dropped now, or by its worker once done.
    void cancel(Job& job);
    // Runs other drawing work on the workers, after the orders before it;
    // work not started when the workers stop is dropped unrun.
    void run(std::function<void()> work);
    // Frees `picture` (the caller's) on a worker, before the orders waiting;
    // handed over at the next `wake`, freed here when the workers stop.
    void discard(cairo_surface_t* picture);

    // Wakes the workers, then returns once no order waits for a worker or
    // is being made (tests and benchmarks).
    void waitIdle();

    // Pixels of the pictures ordered and not yet taken or dropped.
    size_t pendingArea() const;
    // Pictures made by the workers so far.
    size_t madeAhead() const;

private:
    void work();
    void start();

    TextLayoutCache& text_;
    int threadCount_;
    std::vector<std::thread> threads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;          // orders came, or the workers are to stop
    mutable std::condition_variable done_;  // a worker finished a picture
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> batch_;  // ordered since the last wake (the orderer's own)
    std::vector<cairo_surface_t*> discards_;   // discarded since the last wake (the orderer's own)
    std::atomic<size_t> pendingArea_ = 0;  // changed by the orderer, and by the workers under the mutex
    size_t madeAhead_ = 0;
    int making_ = 0;  // pictures the workers are making now
    bool stopping_ = false;
};

}  // namespace platform
