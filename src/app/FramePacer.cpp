/*
 * Collects wall time in a backlog and pays it out in whole frames: 130 ms gives 5 frames and
 * leaves 10 ms.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int FramePacer::advance(double elapsedMs) {
    if (elapsedMs > 0) backlog_ += elapsedMs;
    const int frames = std::min(int(backlog_ / kFrameMs), kMaxFrames);
    backlog_ -= frames * kFrameMs;
    if (backlog_ >= kFrameMs) backlog_ = std::fmod(backlog_, kFrameMs);
    return frames;
}

}  // namespace platform
