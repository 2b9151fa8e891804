/*
 * Runs a movie's sounds: it resolves paths, shares decoded clips, starts channels on backend
 * voices and reports their ends. Work that has to wait goes through `tick`, which posts itself
 * again while loads, channels or timeline sounds remain. A load joins `loads_`, is delivered in a
 * later tick, and starts the channels queued on it before its waiters are told. `channels_` holds
 * the waiting and playing channels and keeps them alive until `forget` removes them.
 */
#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/display/MovieClip.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/player/SourcePaths.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/TimelineSounds.h"


namespace platform {

// One request for a file, shared by those who ask while it is being decoded. `file` stays empty
// when the result was known without decoding.
struct SoundSystem::Load {
    std::string file;
    std::future<AudioBackend::Decoded> future;
    std::optional<AudioBackend::Decoded> result;
    std::vector<SoundSystem::Delivery> waiters;
    std::vector<std::shared_ptr<SoundChannel>> channels;  // played before the data came
};

namespace {

constexpr int kDefaultVoices = 32;
constexpr int kMaxSystemVoices = 256;
// Shorter clips (effects) stay decoded for the movie; longer ones (music)
// only while something holds them.
constexpr double kKeptClipMs = 10'000;

template <class Hook>
void guarded(const char* what, Hook&& hook) {
    // A failing timeline sound is logged here instead of throwing into the runtime's frame
    // handling.
    try {
        hook();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + ": " + e.what());
    }
}

}  // namespace

SoundSystem::SoundSystem(Runtime& runtime)
    : runtime_(runtime),
      assetRoot_(sourceAssetDir()),
      generatedRoot_(buildAssetDir()),
      timeline_(std::make_unique<TimelineSounds>(*this)) {
    runtime_.onTimelineFrame = [this](MovieClip& clip) {
        guarded("timeline sound", [&] { timeline_->frameEntered(clip); });
    };
    runtime_.onTimelineStop = [this](MovieClip& clip) {
        guarded("timeline sound", [&] { timeline_->clipStopped(clip); });
    };
}

SoundSystem::~SoundSystem() {
    // The order matters: the hooks capture `this` and use `timeline_`, so they go first, and
    // channels are stopped while the backend still exists.
    runtime_.onTimelineFrame = nullptr;
    runtime_.onTimelineStop = nullptr;
    timeline_.reset();
    stopChannels();
    loads_.clear();  // waits for decodes still running
    clips_.clear();
    longClips_.clear();
    backend_.reset();
}

// Created on first use, so the settings and the environment are read then and not at construction.
AudioBackend& SoundSystem::backend() {
    if (backend_) return *backend_;
    const Settings& settings = runtime_.settings();
    double voices = kDefaultVoices;
    if (settings.has("sound.channels")) voices = settings.getNumber("sound.channels", kDefaultVoices);
    // Written as a negation so that NaN is caught too. 0 becomes 32, and 1000 is later cut to 256.
    if (!(voices >= 1)) voices = kDefaultVoices;
    const int voiceCount = int(std::min<double>(voices, kMaxSystemVoices));
    std::string mode = "auto";
    // A non-empty environment variable beats the setting. Anything but "silent" tries the real
    // device, and the silent backend steps in if that fails.
    if (const char* env = std::getenv("LONGSHOT_AUDIO"); env && *env) mode = env;
    else if (settings.has("sound.backend")) mode = settings.getString("sound.backend", mode);
    if (mode != "silent") backend_ = SdlAudioBackend::open(voiceCount);
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>(voiceCount);
    return *backend_;
}

void SoundSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice numbers belong to the old backend, so its channels are stopped before it is replaced.
    stopAll();
    clips_.clear();
    longClips_.clear();
    backend_ = std::move(backend);
}

namespace {

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool isFile(const std::string& path) {
    // The `error_code` overload returns false where the other one would throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void SoundSystem::setAssetRoot(std::string folder) {
    assetRoot_ = withoutTrailingSlash(std::move(folder));
    // Generated files are searched first and would hide those of the new folder. To use both, call
    // `setGeneratedRoot` after this.
    generatedRoot_.clear();
}

void SoundSystem::setGeneratedRoot(std::string folder) {
    generatedRoot_ = folder.empty() ? std::string() : withoutTrailingSlash(std::move(folder));
}

// Returns no value only for a refused or empty path, never for a missing file.
// "assets/sound//../shot.mp3" becomes "/shot.mp3" under a root.
std::optional<std::string> SoundSystem::resolve(std::string_view path) const {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    // Refuses absolute paths, drive letters and URLs.
    if (p.empty() || p.front() == '/' || p.find(':') != std::string::npos) return std::nullopt;
    std::vector<std::string> parts;
    size_t from = 0;
    bool first = true;
    while (from <= p.size()) {
        size_t to = p.find('/', from);
        if (to == std::string::npos) to = p.size();
        const std::string part = p.substr(from, to - from);
        from = to + 1;
        if (part.empty() || part == ".") continue;
        // Only a leading "assets" is dropped, because the roots already stand for that folder.
        if (first && part == "assets") {
            first = false;
            continue;
        }
        first = false;
        if (part == "..") {
            // Climbing above the root is refused at once, even if later parts would lead back in.
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    if (parts.empty()) return std::nullopt;
    std::string relative;
    for (const std::string& part : parts) relative += "/" + part;

    std::vector<std::string> roots;
    if (!generatedRoot_.empty()) roots.push_back(generatedRoot_);
    roots.push_back(assetRoot_);
    // The name as asked is tried in both roots before other extensions are, so "shot.mp3" beats a
    // "shot.wav" in the generated folder.
    for (const std::string& root : roots)
        if (isFile(root + relative)) return root + relative;
    const std::filesystem::path asked(relative);
    for (const char* extension : {".wav", ".ogg", ".mp3"}) {
        if (asked.extension() == extension) continue;
        const std::string other = std::filesystem::path(asked).replace_extension(extension).string();
        for (const std::string& root : roots)
            if (isFile(root + other)) return root + other;
    }
    return assetRoot_ + relative;
}

void SoundSystem::reportUnheardFailure(const std::string& url, const std::string& why) {
    // Each url is reported once, however often it is requested.
    if (!reportedMissing_.insert(url).second) return;
    Log::warning("sound file missing or unreadable, it stays silent: " + url + (why.empty() ? "" : " (" + why + ")"));
}

void SoundSystem::setMasterTransform(const SoundTransform& transform) {
    master_ = transform;
    // Waiting channels are skipped by `applyGains`; they pick up the master transform when they
    // start.
    for (const auto& channel : channels_) applyGains(*channel);
}

void SoundSystem::stopAll() {
    timeline_->stopAll();
    stopChannels();
}

void SoundSystem::stopChannels() {
    // A copy, because `stopChannel` erases from `channels_`; it also keeps each channel alive
    // during its own stop.
    const auto channels = channels_;
    for (const auto& channel : channels) stopChannel(*channel);
}

double SoundSystem::nowMs() const {
    return runtime_.clock().nowMs();
}

// `done` never runs inside this call, even for a cached or refused file: each result waits for a
// tick, so the caller can store the returned load first.
std::shared_ptr<SoundSystem::Load> SoundSystem::requestLoad(const std::string& path, Delivery done) {
    const std::optional<std::string> file = resolve(path);
    if (file) {
        for (const auto& pending : loads_)
            if (pending->file == *file && pending->future.valid()) {
                pending->waiters.push_back(std::move(done));
                return pending;
            }
    }
    auto load = std::make_shared<Load>();
    load->waiters.push_back(std::move(done));
    if (!file) {
        Log::warning("sound path leaves the asset folder: " + path);
        load->result = AudioBackend::Decoded{nullptr, "outside the asset folder"};
    } else if (auto kept = clips_.find(*file); kept != clips_.end()) {
        load->result = AudioBackend::Decoded{kept->second, {}};
    } else if (auto held = longClips_.find(*file); held != longClips_.end() && !held->second.expired()) {
        load->result = AudioBackend::Decoded{held->second.lock(), {}};
    } else {
        load->file = *file;
        load->future = backend().decode(*file);
    }
    loads_.push_back(load);
    ensureTick();
    return load;
}

std::shared_ptr<SoundChannel> SoundSystem::play(const std::shared_ptr<const AudioBackend::Clip>& clip,
                                                const std::shared_ptr<Load>& waitFor, double startTime,
                                                int loops, const SoundTransform& transform) {
    if (!clip && !waitFor) return nullptr;
    AudioBackend& out = backend();
    const auto waiting = std::count_if(channels_.begin(), channels_.end(), [](const auto& c) {
        return c->state_ == SoundChannel::State::Waiting;
    });
    // Waiting channels hold no voice yet but will need one: with a limit of 32, 30 voices in use
    // and 2 waiting leave no room.
    if (out.voicesInUse() + waiting >= out.voiceLimit()) return nullptr;

    auto channel = std::make_shared<SoundChannel>(transform, startTime, loops);
    if (clip) {
        // The channel is registered only after it got a voice, so a failure leaves nothing to
        // undo.
        if (!startChannel(*channel, clip)) return nullptr;
    } else {
        waitFor->channels.push_back(channel);
    }
    channel->system_ = this;
    if (!clip) channel->state_ = SoundChannel::State::Waiting;
    channels_.push_back(channel);
    ensureTick();
    return channel;
}

bool SoundSystem::startChannel(SoundChannel& channel, const std::shared_ptr<const AudioBackend::Clip>& clip) {
    const double duration = clip->durationMs();
    // A start beyond the end is pulled back to it, which makes `loopMs_` 0.
    channel.offsetMs_ = std::min(channel.offsetMs_, duration);
    channel.loopMs_ = duration - channel.offsetMs_;
    const int voice = backend().start(clip, channel.offsetMs_, channel.plays_, gainsOf(channel), nowMs());
    if (voice < 0) return false;
    channel.clip_ = clip;
    channel.voice_ = voice;
    channel.state_ = SoundChannel::State::Playing;
    channel.startedAtMs_ = nowMs();
    return true;
}

void SoundSystem::stopChannel(SoundChannel& channel) {
    if (channel.state_ == SoundChannel::State::Playing) {
        // Read before the state changes, since `positionAt` computes from the clock only while
        // Playing.
        channel.endPosition_ = channel.positionAt(nowMs());
        if (backend_) backend_->stop(channel.voice_);
    } else {
        channel.endPosition_ = channel.offsetMs_;
    }
    channel.state_ = SoundChannel::State::Stopped;
    // May release the last reference, so the caller must hold its own, and the channel isn't
    // touched afterwards.
    forget(channel);
}

void SoundSystem::forget(SoundChannel& channel) {
    channel.system_ = nullptr;
    channel.voice_ = -1;
    std::erase_if(channels_, [&](const auto& c) { return c.get() == &channel; });
}

AudioBackend::Gains SoundSystem::gainsOf(const SoundChannel& channel) const {
    // Gains multiply per side: 0.5 on the channel and 0.5 on the master give 0.25.
    return {channel.transform_.leftGain() * master_.leftGain(), channel.transform_.rightGain() * master_.rightGain()};
}

void SoundSystem::applyGains(SoundChannel& channel) {
    if (channel.state_ == SoundChannel::State::Playing && backend_)
        backend_->setGains(channel.voice_, gainsOf(channel));
}

void SoundSystem::ensureTick() {
    if (tickPosted_) return;
    tickPosted_ = true;
    // The posted callback can outlive this system; the weak token tells it whether `this` still
    // exists.
    runtime_.post(Callback([this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.lock()) tick();
    }));
}

bool SoundSystem::busy() const {
    return !loads_.empty() || !channels_.empty() || timeline_->busy();
}

void SoundSystem::tick() {
    // Cleared first, or `ensureTick` would take this running tick for a pending one and post
    // nothing.
    tickPosted_ = false;
    deliverLoads();
    timeline_->update();
    completeChannels();
    if (busy()) ensureTick();
}

void SoundSystem::deliverLoads() {
    std::vector<std::shared_ptr<Load>> done;
    // Finished loads are moved out before anyone is told, because a callback may request another
    // load and so change `loads_`. The zero wait only polls, so the frame loop doesn't block on a
    // decode.
    std::erase_if(loads_, [&](const std::shared_ptr<Load>& load) {
        if (!load->result && load->future.valid() &&
            load->future.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            load->result = load->future.get();
        if (!load->result) return false;
        done.push_back(load);
        return true;
    });
    for (const auto& load : done) {
        const AudioBackend::Decoded& result = *load->result;
        // An empty `file` marks a result that came from the cache or a refused path, so there is
        // nothing to store.
        if (result.clip && !load->file.empty()) {
            if (result.clip->durationMs() <= kKeptClipMs) clips_[load->file] = result.clip;
            else longClips_[load->file] = result.clip;
        }
        for (const auto& channel : load->channels) {
            // A channel stopped while waiting is still in this list and must not start now.
            if (channel->state_ != SoundChannel::State::Waiting) continue;
            // A sound that cannot play stops quietly, as it never began.
            if (!result.clip || !startChannel(*channel, result.clip)) stopChannel(*channel);
        }
        for (const auto& deliver : load->waiters) deliver(result);
    }
}

void SoundSystem::completeChannels() {
    if (!backend_) return;
    std::vector<std::shared_ptr<SoundChannel>> completed;
    // The backend has already freed these voices, so no `stop` call is needed.
    for (int voice : backend_->takeFinished(nowMs())) {
        auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) {
            return c->state_ == SoundChannel::State::Playing && c->voice_ == voice;
        });
        if (it == channels_.end()) continue;
        std::shared_ptr<SoundChannel> channel = *it;
        channel->state_ = SoundChannel::State::Completed;
        channel->endPosition_ = channel->offsetMs_ + channel->loopMs_;
        forget(*channel);
        completed.push_back(std::move(channel));
    }
    // Events go out only after every finished voice is matched. A listener may start a sound that
    // reuses a voice number, or stop other channels, without disturbing the loop above.
    for (const auto& channel : completed) {
        Event complete(SoundChannel::SOUND_COMPLETE);
        channel->dispatchEvent(complete);
    }
}

}  // namespace platform
