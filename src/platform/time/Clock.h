#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// The virtual clock: frame k happens at k × 1000 / frameRate milliseconds.
class Clock {
public:
    static constexpr int kFrameRate = 50;

    int64_t frameIndex() const { return frameIndex_; }
    double nowMs() const { return double(frameIndex_) * 1000.0 / kFrameRate; }
    // getTimer(): whole milliseconds since start.
    int64_t timer() const { return int64_t(std::floor(nowMs())); }
    void advance() { ++frameIndex_; }

private:
    int64_t frameIndex_ = 0;
};

}  // namespace platform
