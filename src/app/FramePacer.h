#pragma once

namespace platform {

// Turns wall time into whole movie frames: one frame per 20 ms that passed,
// at most kMaxFrames at once. After a stall the backlog beyond that is
// dropped, so the movie slows down instead of racing to catch up.
class FramePacer {
public:
    static constexpr double kFrameMs = 20;
    static constexpr int kMaxFrames = 5;

    // Wall time passed since the last call; returns the frames to run now.
    int advance(double elapsedMs);
    // Wall time until the next frame is due.
    double msUntilNextFrame() const { return kFrameMs - backlog_; }

private:
    double backlog_ = 0;
};

}  // namespace platform
