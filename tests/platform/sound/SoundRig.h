/*
 * Lets a sound test play WAV clips of chosen lengths on a silent backend and read back what was
 * started. The rig's constructor writes the clips, swaps in the backend and points the sound
 * system at the temp folder, all before the movie starts. Tests then advance the player frame by
 * frame and look at the backend's voices, the channels or the captured warnings.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundSystem.h"
#include "platform/time/TimerFunctions.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"
#include "support/TestPlayer.h"

namespace sound_test {

using testing_support::putLe;
using testing_support::wavBytes;

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Collects the runtime's warnings while alive.
struct WarningCapture {
    std::vector<std::string> lines;
    WarningCapture() {
        // The sink points at this object, hence no copying and a destructor that takes the sink
        // away.
        platform::Log::setSink([this](platform::Log::Level level, const std::string& line) {
            if (level == platform::Log::Level::Warning) lines.push_back(line);
        });
    }
    ~WarningCapture() { platform::Log::setSink(nullptr); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
};

constexpr const char* kEmptyMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// A started movie on the silent backend whose asset folder is a temp folder.
struct SoundRig {
    // Declared before the player, so the folder is destroyed after it and exists as long as the
    // movie runs.
    testing_support::TempDir assets;
    testing_support::TestPlayer player;
    // Not owned: the sound system holds the backend, and this stays valid only while it does.
    platform::SilentAudioBackend* silent = nullptr;

    struct Wav {
        std::string name;
        double ms;
    };

    // `wavs` are written under assets/sound/ before the movie starts.
    explicit SoundRig(int voices = 32, const std::string& library = kEmptyMovie,
                      std::shared_ptr<platform::SymbolRegistry> registry = nullptr, const std::vector<Wav>& wavs = {})
        : player(library, std::move(registry)) {
        for (const Wav& w : wavs) addWav(w.name, w.ms);
        auto backend = std::make_unique<platform::SilentAudioBackend>(voices);
        // Taken before the move below, which leaves `backend` empty.
        silent = backend.get();
        sounds().useBackend(std::move(backend));
        sounds().setAssetRoot(assets.str());
        player.start();
    }

    platform::SoundSystem& sounds() { return player.runtime().service<platform::SoundSystem>(); }

    // Writes assets/sound/<name> and returns the game's path for it.
    std::string addWav(const std::string& name, double ms) {
        writeFile(assets.path() / "sound" / name, wavBytes(ms));
        // The returned path begins with "assets/" although the file lies directly under the temp
        // folder, which is set as the asset root.
        return "assets/sound/" + name;
    }

    // A Sound of a fresh `ms` long WAV, loaded (one frame passes).
    std::shared_ptr<platform::Sound> loadedSound(double ms, const std::string& name = "clip.wav") {
        auto sound = std::make_shared<platform::Sound>();
        sound->load(addWav(name, ms));
        player.advanceFrames(1);
        return sound;
    }

    // Logs "complete@<ms>" on the channel's SOUND_COMPLETE.
    void watch(const std::shared_ptr<platform::SoundChannel>& channel, std::vector<std::string>& log) {
        // `log` is captured by reference and must outlive the channel's listener.
        channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, platform::Listener([&log](platform::Event&) {
            log.push_back("complete@" + std::to_string(platform::getTimer()));
        }));
    }
};

}  // namespace sound_test
