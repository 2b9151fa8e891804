#pragma once

#include <memory>
#include <vector>

#include "platform/sound/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

// The audio device through SDL_mixer: one mixer channel per voice. Files are
// decoded on a worker thread. SDL reports finished channels on its audio
// thread; that only raises a flag, which `takeFinished` collects on the
// frame loop. One backend holds the device at a time.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device; null (with a log line) when there is none,
    // another movie holds it, or the build has no SDL_mixer.
    static std::unique_ptr<SdlAudioBackend> open(int voiceLimit);
    ~SdlAudioBackend() override;

    std::string name() const override { return "sdl"; }
    std::future<Decoded> decode(const std::string& file) override;
    int voiceLimit() const override { return int(voices_.size()); }
    int voicesInUse() const override;
    int start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double nowMs) override;
    void stop(int voice) override;
    void setGains(int voice, Gains gains) override;
    std::vector<int> takeFinished(double nowMs) override;

private:
    class Chunk;  // a decoded file
    struct Voice {
        std::shared_ptr<const Clip> clip;
        Mix_Chunk* part = nullptr;  // the clip's samples from the start offset on
        bool busy = false;
        bool endedAtStart = false;  // started at or past the end: nothing to play
    };

    SdlAudioBackend(int voiceLimit, int frequency, int bytesPerFrame);
    void release(Voice& voice);

    std::vector<Voice> voices_;
    int frequency_;
    int bytesPerFrame_;
};

}  // namespace platform
