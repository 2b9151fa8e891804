/*
 * Runs picture painting, other work and the freeing of pictures on a few threads fed from one
 * queue. Orders and discards gather in a batch that the threads don't see until wake moves it into
 * the queue; the threads themselves start with the first wake or run that has something to queue.
 * A job goes from Queued through Making to Done and ends as Spent, and whoever changes its state
 * under the mutex decides who owns the picture. The pending area grows with each order and shrinks
 * once, when its picture is taken or dropped.
 */
#include "platform/render/PictureWorkers.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <cairo.h>

#include "platform/render/ShapePainter.h"

namespace platform {

// One queue entry: an order to paint, a function to run or a list of pictures to free. It owns its
// picture until someone takes it, and frees what is left when the last holder lets go.
class PictureWorkers::Job {
public:
    explicit Job(Order o) : order(std::move(o)) {}
    explicit Job(std::function<void()> w) : work(std::move(w)) {}
    explicit Job(std::vector<cairo_surface_t*> d) : discards(std::move(d)) {}
    ~Job() {
        if (picture) cairo_surface_destroy(picture);
        freeDiscards();
    }
    void freeDiscards() {
        for (cairo_surface_t* p : discards) cairo_surface_destroy(p);
        discards.clear();
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Done means the picture waits in the job; Spent means there is nothing left to make or fetch.
    enum class State { Queued, Making, Done, Spent };
    Order order;
    std::function<void()> work;   // set: not a picture, work to run
    std::vector<cairo_surface_t*> discards;  // set: not a picture, pictures to free
    // Changed under the workers' mutex, as is all but `order`; read without
    // it to see whether a picture is made.
    std::atomic<State> state = State::Queued;
    bool cancelled = false;       // dropped while a worker makes it
    cairo_surface_t* picture = nullptr;
};

PictureWorkers::PictureWorkers(TextLayoutCache& text, int threads) : text_(text), threadCount_(std::max(1, threads)) {}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // A job may outlive the workers through its holder's pointer, so it is marked as finished.
        // Work still queued is dropped without being run.
        for (const auto& job : queue_) job->state = Job::State::Spent;
        for (const auto& job : batch_) job->state = Job::State::Spent;
        queue_.clear();
    }
    wake_.notify_all();
    // Jobs being made are finished first, as the threads use the members until they return.
    for (std::thread& t : threads_) t.join();
    for (cairo_surface_t* p : discards_) cairo_surface_destroy(p);
}

// The caller owns the returned surface. Only the first count shapes of the order are drawn.
cairo_surface_t* PictureWorkers::paint(const Order& order, TextLayoutCache& text) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, order.width, order.height);
    cairo_t* cr = cairo_create(picture);
    ShapePainter::prepare(cr);
    ShapePainter painter(cr, text);
    for (size_t i = 0; i < order.count; ++i) painter.draw((*order.shapes)[i], order.local, order.color);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    return picture;
}

// Called with the mutex held, so the new threads wait until the caller has filled the queue.
void PictureWorkers::start() {
    threads_.reserve(size_t(threadCount_));
    for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { work(); });
}

std::shared_ptr<PictureWorkers::Job> PictureWorkers::order(Order order) {
    auto job = std::make_shared<Job>(std::move(order));
    pendingArea_ += job->order.area();
    batch_.push_back(job);
    return job;
}

void PictureWorkers::discard(cairo_surface_t* picture) {
    if (picture) discards_.push_back(picture);
}

void PictureWorkers::wake() {
    if (batch_.empty() && discards_.empty()) return;
    // All discards travel as one job: three orders with any number of discards make four.
    const size_t queued = batch_.size() + (discards_.empty() ? 0 : 1);
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) start();
        // Memory given back first: the orders' pictures take it up again.
        if (!discards_.empty()) queue_.push_front(std::make_shared<Job>(std::move(discards_)));
        queue_.insert(queue_.end(), batch_.begin(), batch_.end());
    }
    // The vector was moved from, so clearing it gives it a known empty state for the next batch.
    discards_.clear();
    batch_.clear();
    if (queued == 1) wake_.notify_one();
    else wake_.notify_all();
}

// Returns a picture in every case, owned by the caller: painted here if no worker has begun,
// waited for if one is at it, otherwise fetched from the job.
cairo_surface_t* PictureWorkers::take(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.state == Job::State::Queued) {
        // No worker has started it: made here, as without the workers.
        job.state = Job::State::Spent;
        // The job may still sit in the batch or the queue; the worker that meets it sees it is
        // Spent and skips it.
        pendingArea_ -= job.order.area();
        lock.unlock();
        return paint(job.order, text_);
    }
    done_.wait(lock, [&job] { return job.state != Job::State::Making; });
    cairo_surface_t* picture = job.picture;
    job.picture = nullptr;
    // A job cancelled while being made arrives here as Spent, its area already subtracted by the
    // worker, so only Done subtracts.
    if (job.state == Job::State::Done) pendingArea_ -= job.order.area();
    job.state = Job::State::Spent;
    // A job that was cancelled or already taken holds no picture, so it is painted anew, outside
    // the mutex to keep the workers going.
    if (!picture) {
        lock.unlock();
        picture = paint(job.order, text_);
    }
    return picture;
}

cairo_surface_t* PictureWorkers::takeIfMade(Job& job) {
    // This first look needs no mutex, so asking after an unfinished picture doesn't hold up the
    // caller.
    if (job.state != Job::State::Done) return nullptr;  // (only the taker makes a made picture spent)
    std::lock_guard lock(mutex_);
    if (job.state != Job::State::Done) return nullptr;
    cairo_surface_t* picture = job.picture;
    job.picture = nullptr;
    pendingArea_ -= job.order.area();
    job.state = Job::State::Spent;
    return picture;
}

// Goes straight into the queue, ahead of orders still waiting in the batch, and adds nothing to
// the pending area.
void PictureWorkers::run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) start();
        queue_.push_back(std::make_shared<Job>(std::move(work)));
    }
    wake_.notify_one();
}

void PictureWorkers::cancel(Job& job) {
    std::lock_guard lock(mutex_);
    switch (job.state) {
        case Job::State::Queued:
        case Job::State::Done:
            pendingArea_ -= job.order.area();
            // The finished picture is only set aside here; a worker frees it after the next wake.
            discard(job.picture);
            job.picture = nullptr;
            job.state = Job::State::Spent;
            break;
        // The worker owns the picture while making it, so it gets a note to free it and subtract
        // the area itself.
        case Job::State::Making: job.cancelled = true; break;
        case Job::State::Spent: break;
    }
}

void PictureWorkers::waitIdle() {
    // Sends off the batch first, otherwise its orders would not be waited for; wake locks the
    // mutex itself, so it comes before the lock.
    wake();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] {
        // Spent jobs left in the queue don't count, since no work remains in them.
        return making_ == 0 && std::none_of(queue_.begin(), queue_.end(), [](const std::shared_ptr<Job>& job) {
                   return job->state == Job::State::Queued;
               });
    });
}

size_t PictureWorkers::pendingArea() const {
    return pendingArea_;
}

size_t PictureWorkers::madeAhead() const {
    std::lock_guard lock(mutex_);
    return madeAhead_;
}

void PictureWorkers::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        if (job->state != Job::State::Queued) continue;  // taken or dropped meanwhile
        // Set before the mutex is released, so take waits for this picture instead of painting it
        // a second time.
        job->state = Job::State::Making;
        ++making_;
        lock.unlock();
        if (job->work || !job->discards.empty()) {
            if (job->work) job->work();
            job->freeDiscards();
            lock.lock();
            --making_;
            job->state = Job::State::Spent;
            done_.notify_all();
            continue;
        }
        cairo_surface_t* picture = paint(job->order, text_);
        lock.lock();
        --making_;
        // Counts cancelled pictures too, as they were painted all the same.
        ++madeAhead_;
        if (job->cancelled) {
            cairo_surface_destroy(picture);
            pendingArea_ -= job->order.area();
            job->state = Job::State::Spent;
        } else {
            job->picture = picture;
            job->state = Job::State::Done;
        }
        // Wakes all waiters, since take and waitIdle wait on the same condition for different
        // things.
        done_.notify_all();
    }
}

}  // namespace platform
