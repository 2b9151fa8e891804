/*
 * Records each frame's wall time, CPU time and distance from the previous start in three bounded
 * buffers, and ranks the costliest frames of each film beside them. add does little work per
 * frame; sorting waits until summarize is asked, on a copy, so the buffers keep their order.
 * Frames must be added in the order they started, because each interval is measured from the start
 * before it.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include <time.h>

namespace platform {

void FrameStats::Kept::add(double value) {
    if (values_.size() < kKeptFrames) {
        values_.push_back(value);
        return;
    }
    // Once full, next_ is the slot of the oldest value: it begins at 0 and wraps after the last
    // slot.
    values_[next_] = value;
    next_ = (next_ + 1) % kKeptFrames;
}

void FrameStats::add(double startMs, double endMs, double cpuMs, Shown shown) {
    if (!on_) return;
    const double work = std::max(0.0, endMs - startMs);
    cpuMs = std::max(0.0, cpuMs);
    work_.add(work);
    cpu_.add(cpuMs);
    const std::string film = shown.film ? shown.film : "";
    auto kept = std::find_if(worst_.begin(), worst_.end(), [&film](const FilmWorst& f) { return f.film == film; });
    if (kept == worst_.end()) kept = worst_.insert(worst_.end(), FilmWorst{film, {}});
    std::vector<Worst>& worst = kept->worst;
    if (worst.size() < kWorstKept || cpuMs > worst.back().cpuMs) {
        // The reversed test keeps the list in descending order and puts a tie after its equals: in
        // 5, 4, 3 a new 4 takes third place.
        const auto at = std::upper_bound(worst.begin(), worst.end(), cpuMs,
                                         [](double cpu, const Worst& w) { return cpu > w.cpuMs; });
        worst.insert(at, Worst{cpuMs, work, shown.frame});
        if (worst.size() > kWorstKept) worst.pop_back();
    }
    // The first frame has no predecessor, which the -1 in lastStart_ marks, so there is one
    // interval fewer than frames until the buffers fill.
    if (lastStart_ >= 0) interval_.add(std::max(0.0, startMs - lastStart_));
    lastStart_ = startMs;
}

double FrameStats::threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

FrameStats::Summary FrameStats::summarize(std::vector<double> values) {
    Summary s;
    s.count = values.size();
    // With no values the rank index below would wrap around and the median would read outside the
    // vector.
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    auto rank = [&values](double p) { return values[size_t(std::ceil(p * double(values.size()))) - 1]; };
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // With 10 values, ceil(9.5) - 1 is index 9, the maximum; with 30, ceil(28.5) - 1 is index 28,
    // the second largest.
    s.p95 = rank(0.95);
    s.max = values.back();
    return s;
}

void FrameStats::print(std::ostream& out) const {
    auto line = [&out](const char* what, const Summary& s) {
        char text[160];
        std::snprintf(text, sizeof text, "%s ms: count %zu, median %.2f, p95 %.2f, max %.2f\n", what, s.count,
                      s.median, s.p95, s.max);
        out << text;
    };
    line("frame work", work());
    line("frame work, main thread CPU", cpu());
    line("frame interval", interval());
    for (const FilmWorst& film : worst_) {
        out << "worst " << (film.film.empty() ? "" : film.film + " ") << "frames, main thread CPU ms (work ms):";
        for (size_t i = 0; i < film.worst.size(); ++i) {
            const Worst& w = film.worst[i];
            char text[96];
            std::snprintf(text, sizeof text, "%s %.2f (%.2f)", i ? "," : "", w.cpuMs, w.workMs);
            out << text;
            if (!film.film.empty()) out << " at " << w.frame;
        }
        out << '\n';
    }
}

}  // namespace platform
