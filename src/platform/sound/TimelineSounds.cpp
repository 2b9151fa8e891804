/*
 * Turns frame changes of clips into sound channels in two phases: entering a frame only queues its
 * starts, and the later update plays that queue and then prunes the list of playing channels.
 * Sounds are created once per file name and kept in a map for all clips. A clip is held as a raw
 * pointer beside a weak life token, and the token is tested before the pointer is followed.
 */
#include "platform/sound/TimelineSounds.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/library/SymbolDef.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/sound/Sound.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/sound/SoundSystem.h"

namespace platform {

TimelineSounds::TimelineSounds(SoundSystem& system) : system_(system) {}

TimelineSounds::~TimelineSounds() = default;

void TimelineSounds::install(Runtime& runtime) {
    runtime.service<SoundSystem>();
}

Sound& TimelineSounds::soundFor(const std::string& file) {
    // A new name inserts an empty pointer, so the Sound is built on the first request only; later
    // calls reuse it, even when its load failed.
    auto& sound = sounds_[file];
    if (!sound) {
        sound = std::make_shared<Sound>();
        // Library sounds are assets, not game code: a missing one is logged.
        sound->addEventListener(IOErrorEvent::IO_ERROR, Listener([file](Event& e) {
            Log::warning("timeline sound " + file + ": " + static_cast<IOErrorEvent&>(e).text);
        }));
        sound->load("assets/sound/" + file);
    }
    return *sound;
}

void TimelineSounds::frameEntered(MovieClip& clip) {
    const SymbolDef* symbol = clip.symbol();
    if (!symbol) return;
    const int frame = clip.currentFrameInTimeline();
    for (const TimelineSoundDef& def : symbol->sounds) {
        soundFor(def.file);  // every sound of the clip loads on first sight
        // The queue keeps a pointer into symbol->sounds, so that container must stay unchanged
        // until the next update.
        if (def.frame == frame) starts_.push_back({clip.lifeToken(), &clip, &def});
    }
    if (!starts_.empty()) system_.ensureTick();
}

void TimelineSounds::clipStopped(MovieClip& clip) {
    std::vector<std::shared_ptr<SoundChannel>> stopping;
    std::erase_if(playing_, [&](const Playing& p) {
        // An expired entry may match by address alone, when a new clip took the memory of a dead
        // one; it is left for update to drop.
        if (p.clip != &clip || p.life.expired()) return false;
        stopping.push_back(p.channel);
        return true;
    });
    // Stopped after the erase, so a call back into this class would not meet a half-edited list.
    for (const auto& channel : stopping) channel->stop();
}

void TimelineSounds::stopAll() {
    starts_.clear();
    std::vector<Playing> stopping = std::move(playing_);
    playing_.clear();
    for (const Playing& p : stopping) p.channel->stop();
}

void TimelineSounds::update() {
    std::vector<Start> starts = std::move(starts_);
    starts_.clear();
    for (const Start& s : starts) {
        if (s.life.expired()) continue;
        if (auto channel = soundFor(s.def->file).play(0, s.def->loops))
            playing_.push_back({s.life, s.clip, std::move(channel), s.clip->onStage()});
    }

    std::vector<std::shared_ptr<SoundChannel>> stopping;
    std::erase_if(playing_, [&](Playing& p) {
        if (!p.channel->isPlaying()) return true;
        const bool gone = p.life.expired();
        const bool onStage = !gone && p.clip->onStage();
        // Only the step from on stage to off stage stops a living clip's sound. One started off
        // stage has wasOnStage false and plays on; once the clip is seen on stage the flag turns
        // true, and its next absence ends the sound.
        if (gone || (p.wasOnStage && !onStage)) {
            stopping.push_back(p.channel);
            return true;
        }
        p.wasOnStage = onStage;
        return false;
    });
    for (const auto& channel : stopping) channel->stop();
}

std::vector<std::shared_ptr<SoundChannel>> TimelineSounds::channelsOf(const MovieClip& clip) const {
    std::vector<std::shared_ptr<SoundChannel>> out;
    for (const Playing& p : playing_)
        if (p.clip == &clip && !p.life.expired() && p.channel->isPlaying()) out.push_back(p.channel);
    return out;
}

}  // namespace platform
