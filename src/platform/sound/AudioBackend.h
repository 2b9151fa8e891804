#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Where sound goes: the audio device, or nowhere (headless runs and tests).
// A voice plays one clip a number of times from an offset; it stays busy
// until `takeFinished` reports it or it is stopped.
class AudioBackend {
public:
    // The decoded sound of one file.
    class Clip {
    public:
        explicit Clip(double durationMs) : durationMs_(durationMs) {}
        virtual ~Clip() = default;
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

        double durationMs() const { return durationMs_; }

    private:
        double durationMs_;
    };

    struct Decoded {
        std::shared_ptr<const Clip> clip;  // null when the file could not be read or decoded
        std::string error;
    };

    struct Gains {
        double left = 1, right = 1;
    };

    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    virtual std::string name() const = 0;
    // Reads and decodes a file; may work off the frame loop, the future tells.
    virtual std::future<Decoded> decode(const std::string& file) = 0;

    virtual int voiceLimit() const = 0;
    virtual int voicesInUse() const = 0;
    // A voice id, or -1 when every voice is busy or the clip cannot play here.
    virtual int start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double nowMs) = 0;
    // Stops a busy voice; it is not reported as finished.
    virtual void stop(int voice) = 0;
    virtual void setGains(int voice, Gains gains) = 0;
    // Voices whose last play has ended by `nowMs`, in the order they ended; they are free again.
    virtual std::vector<int> takeFinished(double nowMs) = 0;
};

}  // namespace platform
