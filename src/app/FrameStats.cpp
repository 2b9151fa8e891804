#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include <time.h>

namespace platform {

void FrameStats::Kept::add(double value) {
    if (values_.size() < kKeptFrames) {
        values_.push_back(value);
        return;
    }
    values_[next_] = value;
    next_ = (next_ + 1) % kKeptFrames;
}

void FrameStats::add(double startMs, double endMs, double cpuMs) {
    if (!on_) return;
    work_.add(std::max(0.0, endMs - startMs));
    cpu_.add(std::max(0.0, cpuMs));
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
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    auto rank = [&values](double p) { return values[size_t(std::ceil(p * double(values.size()))) - 1]; };
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
}

}  // namespace platform
