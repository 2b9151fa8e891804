#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sound/AudioBackend.h"

namespace platform {

// Plays nothing, on the virtual clock: a voice is busy for exactly as long
// as its sound would play. Durations come from the file headers.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        int id = -1;
        double durationMs = 0;  // of the clip
        double offsetMs = 0;
        int plays = 1;
        double startedAtMs = 0;
        double endsAtMs = 0;
        Gains gains;
    };

    explicit SilentAudioBackend(int voiceLimit = 32);

    // Busy voices in the order they started.
    std::vector<Voice> voices() const;

    std::string name() const override { return "silent"; }
    std::future<Decoded> decode(const std::string& file) override;
    int voiceLimit() const override { return int(slots_.size()); }
    int voicesInUse() const override;
    int start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double nowMs) override;
    void stop(int voice) override;
    void setGains(int voice, Gains gains) override;
    std::vector<int> takeFinished(double nowMs) override;

private:
    struct Slot {
        Voice voice;
        uint64_t order = 0;
    };
    std::vector<std::optional<Slot>> slots_;
    uint64_t nextOrder_ = 0;
};

}  // namespace platform
