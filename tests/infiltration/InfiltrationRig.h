#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "infiltration/InfiltrationScript.h"
#include "infiltration/holder_spec_mission_infiltration_395.h"
#include "platform/net/Loader.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace testing_support {

// The infiltration mission in the headless player: the hub, the special
// mission's entry, and helpers that play the holder to a frame and tap.
struct InfiltrationRig {
    using Holder = longshot::holder_spec_mission_infiltration_395;

    // Play to `frame`, then tap these buttons of the holder in order.
    struct Step {
        int frame;
        std::vector<const char*> buttons;
    };

    using Steps = std::vector<Step>;

    GameTestPlayer game;

    explicit InfiltrationRig(GameTestPlayer::Options options = {}) : game(std::move(options)) { game.runToHub(); }

    static GameTestPlayer::Options onPlatform(const std::string& platform) {
        GameTestPlayer::Options options;
        options.platform = platform;
        return options;
    }

    longshot::MainTimeline& main() { return game.main(); }
    Holder* holderOrNull() { return dynamic_cast<Holder*>(game.find("root.infiltration_holder")); }
    Holder& holder() {
        Holder* h = holderOrNull();
        if (!h) throw std::runtime_error("no infiltration holder on the stage");
        return *h;
    }
    platform::MovieClip* movie() { return holderOrNull() ? holder().movie.get() : nullptr; }
    int frame() { return holder().currentFrameInTimeline(); }

    // From the hub through the title card to main frame 49 and the holder's frame 1.
    void enter() {
        game.startSpecialMission();
        game.advanceMs(1000);
        for (int i = 0; i < 5 && !holderOrNull(); ++i) game.advanceFrames(1);
        if (!holderOrNull()) throw std::runtime_error("the mission did not start");
        lastFrame_ = frame();
    }

    // ---- lock-step watch ----
    // While on, every frame checks that the movie shows the holder's frame,
    // and that no stretch reached only through its label is played into
    // from the frame before it.
    bool watchLockStep = true;
    std::string lockStepFault;     // the first fault seen, empty when none
    std::vector<int> framesShown;  // every holder frame shown since enter()

    void advance(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.advanceFrames(1);
            observe(true);
        }
    }
    // Records the holder's frame after a frame (`played`) or a tap.
    void observe(bool played = false) {
        Holder* h = holderOrNull();
        if (!h) return;
        const int now = h->currentFrameInTimeline();
        if (now != lastFrame_) framesShown.push_back(now);
        if (watchLockStep && lockStepFault.empty()) {
            if (h->movie && h->movie->currentFrameInTimeline() != now && now < 9741)
                lockStepFault = "holder on " + std::to_string(now) + ", movie on " +
                                std::to_string(h->movie->currentFrameInTimeline());
            if (played && now == lastFrame_ + 1 && reachedOnlyByLabel(now))
                lockStepFault = "frame " + std::to_string(now) + " played into from the frame before it";
        }
        lastFrame_ = now;
    }
    bool shown(int f) const {
        for (int x : framesShown)
            if (x == f) return true;
        return false;
    }

    // Plays until the holder shows `frame` (at most `limit` frames).
    void playTo(int target, int limit = 12000) {
        for (int i = 0; i < limit; ++i) {
            if (frame() == target) return;
            advance();
        }
        throw std::runtime_error("the holder never reached frame " + std::to_string(target) + " (on " +
                                 std::to_string(frame()) + ")");
    }

    // Plays until the holder leaves the stage (at most `limit` frames).
    void playUntilGone(int limit = 12000) {
        for (int i = 0; i < limit && holderOrNull(); ++i) advance();
        if (holderOrNull()) throw std::runtime_error("the holder is still on the stage");
    }

    void tapButton(const char* name) {
        game.tap(std::string("root.infiltration_holder.") + name);
        observe();
    }

    // At a prompt frame: plays to it and taps the button.
    void choose(int promptFrame, const char* button) { follow({{promptFrame, {button}}}); }

    void follow(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            playTo(step.frame);
            for (const char* button : step.buttons) tapButton(button);
        }
    }

    // ---- sounds ----
    // A silent backend over a temp folder holding every infiltration sound
    // (and the button tap) as a WAV of its own length, so a voice names its id.
    std::unique_ptr<TempDir> soundFolder;
    platform::SilentAudioBackend* silent = nullptr;
    std::map<double, std::string> idOfLength;

    void useSilentSounds() {
        soundFolder = std::make_unique<TempDir>();
        auto& sounds = game.runtime().service<platform::SoundSystem>();
        auto backend = std::make_unique<platform::SilentAudioBackend>(64);
        silent = backend.get();
        sounds.useBackend(std::move(backend));
        sounds.setAssetRoot(soundFolder->str());
        const std::filesystem::path folder = soundFolder->path() / "sound" / "specMission_inf";
        std::filesystem::create_directories(folder);
        auto write = [&](const std::filesystem::path& file, const std::string& id, double ms) {
            std::ofstream(file, std::ios::binary) << wavBytes(ms);
            idOfLength[ms] = id;
        };
        write(folder / "InfiltrationMusic.mp3", "InfiltrationMusic", 20000);
        const auto& names = longshot::infiltrationEffectNames();
        for (size_t i = 0; i < names.size(); ++i)
            write(folder / (names[i] + ".mp3"), names[i] + "Sound", 600 + 10.0 * double(i));
        main().stopAllSounds();
        game.advanceFrames(1);
    }

    // The ids of the voices that started on the frame just run, in start order.
    std::vector<std::string> voicesStartedNow() const {
        std::vector<std::string> out;
        if (!silent) return out;
        const double now = game.nowMs();
        for (const auto& v : silent->voices()) {
            if (v.startedAtMs < now - 1000.0 / 50 / 2) continue;  // started before this frame
            auto it = idOfLength.find(v.durationMs);
            if (it != idOfLength.end() && it->second != "InfiltrationMusic") out.push_back(it->second);
        }
        return out;
    }

private:
    int lastFrame_ = 0;

    static bool reachedOnlyByLabel(int f) {
        // Every label frame but the two that are also played into.
        static const std::set<int> starts{577,  1066, 1300, 1503, 2030, 2400, 2760, 3089, 3437,
                                          4408, 4751, 4831, 5500, 5767, 5895, 6801, 7018, 7251,
                                          7439, 7870, 8081, 8676, 8937, 9190, 9595, 9741, 9742};
        return starts.count(f) > 0;
    }
};

}  // namespace testing_support
