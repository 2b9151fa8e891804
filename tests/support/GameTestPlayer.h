#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "platform/player/Player.h"

namespace testing_support {

// A strict headless player of the game's own movie (assets/movie) with the
// game's classes, the repository settings and silent sound. Every uncaught
// error fails the running test unless expectUncaughtErrors() was called.
class GameTestPlayer : public platform::Player {
public:
    struct Options {
        std::string platform = "Adobe Windows";  // what Capabilities.manufacturer reports
        std::string device = "*";
        bool dev = false;
        // Empty: nothing is stored.
        std::string dataDir;
        // Merged over config/settings.json (JSON merge patch).
        nlohmann::json settings = nlohmann::json::object();
        uint64_t seed = 1;
        // The launch link delivered before the root is built.
        std::optional<std::string> invokeLink;
        // runToHub() sets `skipTutorialsAndCutscenes` once the set-up has run,
        // so a new game stops on the hub instead of its first tutorial.
        bool skipTutorialsAndCutscenes = true;
        // Empty: the game's own library; else a folder of library files to
        // read instead (a fixture copy of the movie).
        std::string libraryDir;
    };

    GameTestPlayer();
    explicit GameTestPlayer(Options options);
    ~GameTestPlayer();

    // Activates the application, delivers the launch and builds the root.
    void launch();
    // launch(), then plays until the hub frame (43) has run; a new player
    // accepts the terms on the way.
    void runToHub();
    // Presses the terms popup's accept button.
    void acceptTerms();

    // What a mission start copies into the game state before the jump.
    using MissionStart = platform::MissionShortcuts::Start;
    // From the hub: fills the mission fields and jumps to "loadMission" of
    // the scene "Missions", as the mission board does.
    void startMission(const MissionStart& mission);
    void startMission() { startMission(MissionStart{}); }
    // From the hub: fills the mission fields from the special dealer's
    // mission (dealer 4, mission 0) and jumps to "loadMission" of the scene
    // "SpecMissions", as the special dealer's button does.
    void startSpecialMission();
    // As the script command `mission LABEL [DISTANCE WIND]`: from the start
    // or the hub into the catalogue's mission with that label, at the given
    // distance and wind when there are some.
    void mission(const std::string& label,
                 const std::optional<platform::MissionShortcuts::Conditions>& conditions = std::nullopt);
    // As the script command `aim NAME [ZONE]`: pans with the mouse (touch on
    // the devices) until a shot lands on the actor's zone.
    void aim(const std::string& actor, const std::string& zone = "head");

    longshot::MainTimeline& main();

    // The game's library (read once) and class registry.
    static std::shared_ptr<const platform::SymbolLibrary> gameLibrary();
    static std::shared_ptr<const platform::SymbolRegistry> gameRegistry();
    // A library read from another folder of library files.
    static std::shared_ptr<const platform::SymbolLibrary> libraryFrom(const std::string& folder);

    void expectUncaughtErrors() { expectErrors_ = true; }

    // Leaves and re-enters the foreground.
    void deactivate();
    void activate();

private:
    Options gameOptions_;
    bool expectErrors_ = false;
};

}  // namespace testing_support
