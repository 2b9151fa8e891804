#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// Figures of the window's frames: how long the main thread worked on each
// frame (events, movie frames, drawing, presenting), on the wall clock and in
// its own CPU time (which a loaded machine does not stretch), and the wall
// time between the starts of successive frames.
class FrameStats {
public:
    // A frame whose work started at `startMs` and ended at `endMs` (wall
    // clock), using `cpuMs` of the main thread's CPU time.
    void add(double startMs, double endMs, double cpuMs);
    // The calling thread's CPU time so far.
    static double threadCpuMs();

    size_t count() const { return work_.size(); }

    struct Summary {
        size_t count = 0;
        double median = 0, p95 = 0, max = 0;
    };
    Summary work() const { return summarize(work_); }
    Summary cpu() const { return summarize(cpu_); }
    Summary interval() const { return summarize(interval_); }

    // Three lines, e.g. "frame work ms: count 250, median 1.20, p95 2.10, max 5.00".
    void print(std::ostream& out) const;

private:
    static Summary summarize(std::vector<double> values);

    std::vector<double> work_;
    std::vector<double> cpu_;
    std::vector<double> interval_;
    double lastStart_ = -1;
};

}  // namespace platform
