/*
 * Plays clips through SDL_mixer with one mixer channel per voice, or offers no device when built
 * without it. `open` claims the device for the process and sets it up, and the destructor undoes
 * that. `start` ties a voice to a clip and a channel; when the channel ends, a callback raises an
 * atomic flag, and `takeFinished` later turns the flag into a freed voice on the caller's thread.
 */
#include "platform/sound/SdlAudioBackend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/player/Log.h"

#ifdef LONGSHOT_SDL_AUDIO
#include "platform/sdl/SdlCalls.h"
#endif

namespace platform {

#ifdef LONGSHOT_SDL_AUDIO

namespace {

constexpr int kMaxVoices = 256;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;

// Held from a successful `open` until the destructor, so one backend exists at a time.
std::atomic<bool> g_deviceTaken{false};
// Set by the first `open` that finds both libraries; every other call runs
// only while a backend (hence the libraries) exists.
const SdlCalls* g_sdl = nullptr;
const MixerCalls* g_mix = nullptr;
// The callback only sets these flags, because SDL_mixer must not be called from inside it; freeing
// is left to `takeFinished`.
std::array<std::atomic<bool>, kMaxVoices> g_finished{};

// Runs on SDL's audio thread (or inside Mix_HaltChannel).
void onChannelFinished(int channel) {
    if (channel >= 0 && channel < kMaxVoices) g_finished[size_t(channel)].store(true);
}

}  // namespace

// Owns the decoded samples. Voices share it, so they outlast the caller's own reference while a
// voice still plays them.
class SdlAudioBackend::Chunk : public AudioBackend::Clip {
public:
    Chunk(Mix_Chunk* chunk, double durationMs) : Clip(durationMs), chunk_(chunk) {}
    ~Chunk() override { g_mix->FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(int voiceLimit) {
    // The exchange tests and claims in one step; each failure below has to give the claim back.
    if (g_deviceTaken.exchange(true)) {
        Log::info("audio device in use by another movie; this one is silent");
        return nullptr;
    }
    std::string why;
    g_sdl = g_sdl ? g_sdl : SdlCalls::load(why);
    g_mix = g_mix ? g_mix : (g_sdl ? MixerCalls::load(why) : nullptr);
    if (!g_sdl || !g_mix) {
        Log::info("no audio (" + why + "); sound is silent");
        g_deviceTaken = false;
        return nullptr;
    }
    if (g_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("no audio (") + g_sdl->GetError() + "); sound is silent");
        g_deviceTaken = false;
        return nullptr;
    }
    g_mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (g_mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        Log::info(std::string("no audio device (") + g_sdl->GetError() + "); sound is silent");
        g_mix->Quit();
        g_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceTaken = false;
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Durations and offsets are computed from the format the device reports, not from the one
    // requested.
    g_mix->QuerySpec(&frequency, &format, &channels);
    const int voices = std::clamp(voiceLimit, 1, kMaxVoices);
    g_mix->AllocateChannels(voices);
    // Cleared before the callback is installed, so flags left by an earlier backend cannot end a
    // new voice.
    for (auto& f : g_finished) f.store(false);
    g_mix->ChannelFinished(&onChannelFinished);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
    const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(voices, frequency, bytesPerFrame));
}

SdlAudioBackend::SdlAudioBackend(int voiceLimit, int frequency, int bytesPerFrame)
    : voices_(size_t(voiceLimit)), frequency_(frequency), bytesPerFrame_(bytesPerFrame) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The callback goes first so that halting raises no flags, and channels halt before the chunks
    // they read are released.
    g_mix->ChannelFinished(nullptr);
    g_mix->HaltChannel(-1);
    for (Voice& v : voices_) release(v);
    g_mix->CloseAudio();
    g_mix->Quit();
    g_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceTaken = false;
}

std::future<AudioBackend::Decoded> SdlAudioBackend::decode(const std::string& file) {
    // At 44100 Hz and 4 bytes a frame, 176400 bytes last 1000 ms.
    const double msPerByte = 1000.0 / (double(frequency_) * bytesPerFrame_);
    // The task captures values and not `this`. Destroying the returned future waits for the task
    // to end.
    return std::async(std::launch::async, [file, msPerByte]() -> Decoded {
        Mix_Chunk* chunk = g_mix->LoadWAV(file.c_str());
        // SDL keeps its error per thread, so it is read here on the decoding thread.
        if (!chunk) return {nullptr, g_sdl->GetError()};
        return {std::make_shared<Chunk>(chunk, chunk->alen * msPerByte), {}};
    });
}

int SdlAudioBackend::voicesInUse() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

int SdlAudioBackend::start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double) {
    // A null clip, or one of another backend, gives null and is refused.
    const auto* sdlClip = dynamic_cast<const Chunk*>(clip.get());
    if (!sdlClip) return -1;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy; });
    if (free == voices_.end()) return -1;
    const int id = int(free - voices_.begin());
    Voice& v = *free;

    Mix_Chunk* whole = sdlClip->chunk();
    // Rounded down to a whole frame so that left and right stay in step: 1.5 ms at 44100 Hz is
    // 66.15 frames, so 66, or 264 bytes at 4 each. The result is capped at the clip's length.
    const double offsetFrames = std::floor(std::max(offsetMs, 0.0) * frequency_ / 1000.0);
    const Uint32 offset = Uint32(std::min<double>(offsetFrames * bytesPerFrame_, whole->alen));
    g_finished[size_t(id)].store(false);
    v.clip = std::move(clip);
    v.busy = true;
    // Nothing is left to play, so no channel starts; the voice stays busy until the next
    // `takeFinished` reports it like any other.
    if (offset >= whole->alen) {
        v.endedAtStart = true;
        return id;
    }
    // Wraps the samples without copying, so `v.clip` must live as long as the part. Repeats also
    // begin at the offset, since the part is all the channel knows.
    v.part = g_mix->QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    if (!v.part) {
        release(v);
        return -1;
    }
    // Set before playback so the first samples already have the right volume.
    setGains(id, gains);
    // The mixer counts repeats after the first play: 3 plays pass 2. Zero or fewer plays pass 0,
    // never -1, which would loop forever.
    if (g_mix->PlayChannel(id, v.part, std::max(plays, 1) - 1) < 0) {
        release(v);
        return -1;
    }
    return id;
}

void SdlAudioBackend::stop(int voice) {
    if (voice < 0 || voice >= voiceLimit() || !voices_[size_t(voice)].busy) return;
    // Halting runs the callback, so the flag is cleared afterwards; otherwise the stop would look
    // like a finish to the voice's next user.
    g_mix->HaltChannel(voice);
    g_finished[size_t(voice)].store(false);
    release(voices_[size_t(voice)]);
}

void SdlAudioBackend::setGains(int voice, Gains gains) {
    if (voice < 0 || voice >= voiceLimit()) return;
    // The louder side sets the volume and panning holds each side's share of it. Gains of 0.5 and
    // 0.25 give volume 64 of 128, with panning 255 and 128.
    const double loudest = std::clamp(std::max(gains.left, gains.right), 0.0, 1.0);
    g_mix->Volume(voice, int(std::lround(loudest * MIX_MAX_VOLUME)));
    // The volume is already zero, and the shares would divide by zero.
    if (loudest <= 0) return;
    const auto side = [loudest](double g) { return Uint8(std::lround(std::clamp(g / loudest, 0.0, 1.0) * 255)); };
    g_mix->SetPanning(voice, side(gains.left), side(gains.right));
}

std::vector<int> SdlAudioBackend::takeFinished(double) {
    std::vector<int> ids;
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.busy) continue;
        // The exchange reads and clears the flag in one step, so an end is reported once.
        if (v.endedAtStart || g_finished[i].exchange(false)) {
            release(v);
            ids.push_back(int(i));
        }
    }
    return ids;
}

void SdlAudioBackend::release(Voice& voice) {
    // Frees only the wrapper, as the samples belong to the clip, whose reference goes with the
    // reset below.
    if (voice.part) g_mix->FreeChunk(voice.part);
    voice = Voice{};
}

#else  // built without SDL_mixer: there is never a device

// With no backend ever handed out, the members below only complete the interface.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(int) {
    return nullptr;
}

SdlAudioBackend::SdlAudioBackend(int voiceLimit, int frequency, int bytesPerFrame)
    : voices_(size_t(voiceLimit)), frequency_(frequency), bytesPerFrame_(bytesPerFrame) {}

SdlAudioBackend::~SdlAudioBackend() = default;

std::future<AudioBackend::Decoded> SdlAudioBackend::decode(const std::string&) {
    std::promise<Decoded> none;
    // The future is ready at once, so waiting on it does not block.
    none.set_value({nullptr, "built without SDL_mixer"});
    return none.get_future();
}

int SdlAudioBackend::voicesInUse() const {
    return 0;
}

int SdlAudioBackend::start(std::shared_ptr<const Clip>, double, int, Gains, double) {
    return -1;
}

void SdlAudioBackend::stop(int) {}

void SdlAudioBackend::setGains(int, Gains) {}

std::vector<int> SdlAudioBackend::takeFinished(double) {
    return {};
}

void SdlAudioBackend::release(Voice& voice) {
    voice = Voice{};
}

#endif

}  // namespace platform
