#pragma once

#include <algorithm>

namespace platform {

// Volume (0..1) and pan (-1 left .. 1 right) of a channel or of the whole mix.
struct SoundTransform {
    explicit SoundTransform(double volumeLevel = 1, double panning = 0) : volume(volumeLevel), pan(panning) {}

    double volume = 1;
    double pan = 0;

    // Linear gains of the two speakers: panning turns the far side down.
    double leftGain() const {
        const double p = std::clamp(pan, -1.0, 1.0);
        return std::max(volume, 0.0) * (p > 0 ? 1 - p : 1);
    }
    double rightGain() const {
        const double p = std::clamp(pan, -1.0, 1.0);
        return std::max(volume, 0.0) * (p < 0 ? 1 + p : 1);
    }
};

}  // namespace platform
