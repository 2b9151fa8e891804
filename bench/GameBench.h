// The game's own movie in a headless player, for the benchmarks.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchTempFolder.h"
#include "app/GameFactory.h"
#include "core/MainTimeline.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Settings.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/SourcePaths.h"
#include "platform/player/Player.h"

namespace game_bench {

using bench_support::TempFolder;

inline std::shared_ptr<const platform::SymbolLibrary> loadLibrary() { return platform::GameFactory().library(); }

inline std::shared_ptr<const platform::SymbolRegistry> gameRegistry() { return platform::GameFactory().registry(); }

// The repository settings with silent sound, saving into `dataDir`.
inline platform::Environment environment(const std::string& dataDir) {
    std::ifstream in(platform::sourceConfigDir() + "/settings.json");
    nlohmann::json values = nlohmann::json::parse(in);
    values["sound"]["backend"] = "silent";
    platform::Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<platform::Settings>(std::move(values));
    return env;
}

inline std::unique_ptr<platform::Player> makePlayer(std::shared_ptr<const platform::SymbolLibrary> library,
                                                    std::shared_ptr<const platform::SymbolRegistry> registry,
                                                    const std::string& dataDir) {
    return std::make_unique<platform::Player>(
        std::move(library), std::move(registry),
        platform::Player::Options{"MainTimeline", 1, false, environment(dataDir)});
}

// Launches the movie and plays until the hub frame (43) has run; a new
// player accepts the terms on the way.
inline void runToHub(platform::Player& player) {
    auto& application = player.runtime().service<platform::NativeApplication>();
    application.activate();
    application.invoke({});
    player.start();
    auto& main = player.rootAs<longshot::MainTimeline>();
    for (int i = 0; i < 200 && main.currentFrameInTimeline() < 43; ++i) {
        // Straight to the hub, past the first tutorial and cutscene.
        if (main.currentFrameInTimeline() >= 31) main.skipTutorialsAndCutscenes = true;
        if (main.currentFrameInTimeline() == 32 && !main.termsAndppAccepted)
            player.tap("root.genericPopup1.genericPopupContent.confirm_btn");
        player.advanceFrames(1);
    }
    if (main.currentFrameInTimeline() != 43) throw std::runtime_error("the hub frame was not reached");
}

// One frame of the pointer's sway the mission benchmarks play: it wanders
// around (x0, y0) and back over 200 frames.
inline void swayPointer(platform::Player& player, int frame, double x0, double y0) {
    const int phase = frame % 200;
    player.mouseMove(x0 - (phase < 100 ? phase : 200 - phase), y0 + (phase % 50));
}

// A shot fired now from a full magazine, its bullet flying for `travelSeconds`.
inline void fireRound(longshot::MainTimeline& main, double travelSeconds) {
    main.currentAmmo = 5;
    main.isFiring = false;
    main.isReloading = false;
    main.bulletTravelTime = travelSeconds;
    main.fire_func();
}

}  // namespace game_bench
