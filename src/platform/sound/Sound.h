#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/AudioBackend.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundSystem.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

// A sound file of the game. load() reads it in the background: COMPLETE, or
// an "ioError" IOErrorEvent, arrives in a later idle step. A sound
// played before its data arrived starts once it has.
class Sound : public EventDispatcher {
public:
    Sound();
    ~Sound() override;

    // "assets/sound//shot.mp3" and the like, under the asset folder. A second
    // load on the same object is an error, as in the original.
    void load(const std::string& path);
    // Plays max(loops, 1) times from `startTime` ms; null when every channel
    // is busy, or there is nothing to play (never loaded, or the load failed).
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       std::optional<SoundTransform> transform = std::nullopt);

    // Length in ms once loaded, else 0.
    double length() const { return clip_ ? clip_->durationMs() : 0; }
    const std::string& url() const { return url_; }
    bool isLoaded() const { return state_ == State::Loaded; }

private:
    enum class State { Empty, Loading, Loaded, Failed };

    void finishLoad(const AudioBackend::Decoded& result);

    State state_ = State::Empty;
    std::string url_;
    std::shared_ptr<SoundSystem::Load> pending_;
    std::shared_ptr<const AudioBackend::Clip> clip_;
};

}  // namespace platform
