#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/AudioBackend.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class SoundSystem;

// One playing instance of a Sound. SOUND_COMPLETE comes after the last play
// ends, never after stop(). The movie keeps a playing channel alive, so
// dropping every reference to it does not silence it.
class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = Event::SOUND_COMPLETE;

    // Made by Sound::play and the timeline.
    SoundChannel(SoundTransform transform, double offsetMs, int plays);
    ~SoundChannel() override;

    void stop();
    SoundTransform soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    // Milliseconds into the sound; each loop starts again from the start offset.
    double position() const;
    // Playing, or waiting for its sound's data.
    bool isPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }

private:
    friend class SoundSystem;
    enum class State { Waiting, Playing, Stopped, Completed };

    double positionAt(double nowMs) const;

    SoundSystem* system_ = nullptr;  // set while playing or waiting
    State state_ = State::Stopped;   // a channel made by hand plays nothing
    SoundTransform transform_;
    int voice_ = -1;
    std::shared_ptr<const AudioBackend::Clip> clip_;
    double offsetMs_;
    int plays_;
    double startedAtMs_ = 0;
    double loopMs_ = 0;
    double endPosition_ = 0;  // where it stood once stopped or complete
};

}  // namespace platform
