/*
 * Loads one sound file through the sound system and plays it. `load` moves the state from Empty to
 * Loading, and the system later calls `finishLoad`, which settles it as Loaded or Failed and tells
 * the listeners. The state never returns to Empty, so an object loads once.
 */
#include "platform/sound/Sound.h"

#include "platform/events/ScriptError.h"
#include "platform/player/Runtime.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/sound/SoundSystem.h"

namespace platform {

Sound::Sound() = default;

Sound::~Sound() = default;

void Sound::load(const std::string& path) {
    if (state_ != State::Empty)
        throw ScriptError("Error", 2037, "Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.");
    url_ = path;
    state_ = State::Loading;
    const std::weak_ptr<const void> life = lifeToken();
    SoundSystem& system = Runtime::current().service<SoundSystem>();
    // The callback may outlive this object, so `this` is touched only while the life token holds;
    // after that a failure is just logged.
    pending_ = system.requestLoad(path, [this, life, &system, path](const AudioBackend::Decoded& r) {
        if (!life.expired()) finishLoad(r);
        else if (!r.clip) system.reportUnheardFailure(path, r.error);
    });
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, std::optional<SoundTransform> transform) {
    // While loading, `clip_` is null and `pending_` is set; once loaded it is the other way round.
    // The system starts or queues the channel accordingly.
    if (state_ != State::Loading && state_ != State::Loaded) return nullptr;
    return Runtime::current().service<SoundSystem>().play(clip_, pending_, startTime, loops,
                                                          transform.value_or(SoundTransform()));
}

void Sound::finishLoad(const AudioBackend::Decoded& result) {
    pending_.reset();
    if (result.clip) {
        clip_ = result.clip;
        state_ = State::Loaded;
        // Clip and state are set before the event, so a listener can call `play` right away.
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
        return;
    }
    state_ = State::Failed;
    if (hasEventListener(IOErrorEvent::IO_ERROR)) {
        IOErrorEvent error(IOErrorEvent::IO_ERROR, false, false, "Error #2032: Stream Error. URL: " + url_, 2032);
        dispatchEvent(error);
    } else {
        Runtime::reportUncaught(ScriptError("IOErrorEvent", 2044,
                                            "Error #2044: Unhandled IOErrorEvent:. text=Error #2032: Stream Error."),
                                "Sound.load " + url_);
    }
}

}  // namespace platform
