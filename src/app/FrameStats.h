#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// Figures of the window's frames: how long the main thread worked on each
// frame (events, movie frames, drawing, presenting), on the wall clock and in
// its own CPU time (which a loaded machine does not stretch), and the wall
// time between the starts of successive frames. It keeps the figures of the
// last `kKeptFrames` frames only, so a window left open for days holds no
// more than that (about 0.7 MB), and for each film shown the `kWorstKept`
// frames of the whole run that used the most CPU time, with their frames.
class FrameStats {
public:
    // Ten minutes at 50 frames a second.
    static constexpr size_t kKeptFrames = 30000;
    static constexpr size_t kWorstKept = 8;

    // What a frame showed: a film (a name that lives as long as the
    // program, e.g. "cutscene"; null: none) and its frame.
    struct Shown {
        const char* film;
        int frame;
    };
    struct Worst {
        double cpuMs = 0, workMs = 0;
        int frame = 0;
    };
    struct FilmWorst {
        std::string film;          // "" for frames of no film
        std::vector<Worst> worst;  // the most CPU time first
    };

    // Off, it keeps nothing (a window without --frame-stats).
    explicit FrameStats(bool on = true) : on_(on) {}

    // A frame whose work started at `startMs` and ended at `endMs` (wall
    // clock), using `cpuMs` of the main thread's CPU time, showing `shown`.
    void add(double startMs, double endMs, double cpuMs, Shown shown = {nullptr, 0});
    // The calling thread's CPU time so far.
    static double threadCpuMs();

    size_t count() const { return work_.size(); }

    struct Summary {
        size_t count = 0;
        double median = 0, p95 = 0, max = 0;
    };
    Summary work() const { return summarize(work_.values()); }
    Summary cpu() const { return summarize(cpu_.values()); }
    Summary interval() const { return summarize(interval_.values()); }
    // Each film's frames that used the most CPU time, films in the order first shown.
    const std::vector<FilmWorst>& worst() const { return worst_; }

    // Three lines, e.g. "frame work ms: count 250, median 1.20, p95 2.10, max 5.00",
    // then one line per film with its worst frames: "worst cutscene frames,
    // main thread CPU ms (work ms): 5.00 (5.20) at 501, 4.10 (4.30) at 3".
    void print(std::ostream& out) const;

private:
    // The last kKeptFrames values added, in no particular order.
    class Kept {
    public:
        void add(double value);
        size_t size() const { return values_.size(); }
        const std::vector<double>& values() const { return values_; }

    private:
        std::vector<double> values_;
        size_t next_ = 0;  // the slot the next value replaces once full
    };

    static Summary summarize(std::vector<double> values);

    bool on_;
    Kept work_;
    Kept cpu_;
    Kept interval_;
    std::vector<FilmWorst> worst_;
    double lastStart_ = -1;
};

}  // namespace platform
