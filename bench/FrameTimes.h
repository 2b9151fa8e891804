// Per-frame cost of a film or a pan played once from a cold start, as a
// player meets it: each frame's movie step and its drawing of what changed
// (as the window draws), timed once, never repeated warm. Paced, a frame
// starts at its 20 ms slot as in the window (at once when late), so the
// workers that make pictures ahead have the time they have there.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

namespace game_bench {

class FrameTimes {
public:
    struct Frame {
        int filmFrame = 0;  // the film's own frame number (0: before the film)
        double wallMs = 0;
        double cpuMs = 0;  // the main thread's CPU time
    };

    static constexpr std::chrono::milliseconds kFrame{20};

    explicit FrameTimes(bool paced = true) : paced_(paced) {}

    // Runs `work` (one frame: the step and its drawing) and records its cost
    // under the film frame `filmFrame()` gives after it.
    template <class Work, class FilmFrame>
    void time(Work&& work, FilmFrame&& filmFrame) {
        if (paced_) std::this_thread::sleep_until(due_);
        const double cpu0 = threadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        due_ = std::max(due_, t0) + kFrame;
        work();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = threadCpuMs() - cpu0;
        frames_.push_back({filmFrame(), wall, cpu});
    }

    size_t size() const { return frames_.size(); }
    double totalSeconds() const {
        double total = 0;
        for (const Frame& f : frames_) total += f.wallMs / 1000;
        return total;
    }

    // Counters: frames, median_ms, p99_ms, worst_ms and worst_frame (the
    // film frame of the worst), each on the wall clock, and the same in the
    // main thread's CPU time (cpu_*). The worst few go to stderr with their
    // film frames.
    void report(benchmark::State& state, const std::string& what) const {
        if (frames_.empty()) return;
        std::vector<double> wall, cpu;
        for (const Frame& f : frames_) {
            wall.push_back(f.wallMs);
            cpu.push_back(f.cpuMs);
        }
        state.counters["frames"] = double(frames_.size());
        state.counters["median_ms"] = rank(wall, 0.5);
        state.counters["p99_ms"] = rank(wall, 0.99);
        state.counters["cpu_median_ms"] = rank(cpu, 0.5);
        state.counters["cpu_p99_ms"] = rank(cpu, 0.99);
        const Frame& worst = *std::max_element(frames_.begin(), frames_.end(),
                                               [](const Frame& a, const Frame& b) { return a.wallMs < b.wallMs; });
        const Frame& worstCpu = *std::max_element(frames_.begin(), frames_.end(),
                                                  [](const Frame& a, const Frame& b) { return a.cpuMs < b.cpuMs; });
        state.counters["worst_ms"] = worst.wallMs;
        state.counters["worst_frame"] = worst.filmFrame;
        state.counters["cpu_worst_ms"] = worstCpu.cpuMs;
        state.counters["cpu_worst_frame"] = worstCpu.filmFrame;

        std::vector<Frame> sorted = frames_;
        std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.cpuMs > b.cpuMs; });
        std::string line = what + ": worst frames (film frame: CPU / wall ms):";
        for (size_t i = 0; i < sorted.size() && i < kListed; ++i) {
            char item[80];
            std::snprintf(item, sizeof item, " %d: %.1f / %.1f", sorted[i].filmFrame, sorted[i].cpuMs, sorted[i].wallMs);
            line += item;
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
    static constexpr size_t kListed = 8;

    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
    }
    // Nearest rank: the smallest value with at least p of the values at or below it.
    static double rank(std::vector<double> values, double p) {
        std::sort(values.begin(), values.end());
        const size_t at = size_t(std::ceil(p * double(values.size())));
        return values[std::clamp<size_t>(at, 1, values.size()) - 1];
    }

    bool paced_;
    std::chrono::steady_clock::time_point due_{};
    std::vector<Frame> frames_;
};

}  // namespace game_bench
