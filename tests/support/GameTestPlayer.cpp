/*
 * Sets up a player from the repository settings and a test's options, then drives it to the hub
 * and into missions. The constructor passes the library, the registry and the environment to the
 * base player and turns uncaught errors into test failures. launch() has to come before anything
 * that needs the root; runToHub() calls it itself, and mission() does so when the player has not
 * started. Mission entry and aiming are handed to MissionShortcuts, which works through this
 * player's own input and frames.
 */
#include "support/GameTestPlayer.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/GameFactory.h"
#include "classes/DealerHandler.h"
#include "classes/Mission.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Settings.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/SourcePaths.h"

namespace testing_support {

namespace {

nlohmann::json repositorySettings() {
    // The path comes from the source configuration folder, so the working directory of the test
    // does not matter.
    std::ifstream in(platform::sourceConfigDir() + "/settings.json");
    if (!in) throw std::runtime_error("config/settings.json not found");
    return nlohmann::json::parse(in);
}

platform::Environment environmentFor(const GameTestPlayer::Options& options) {
    nlohmann::json values = repositorySettings();
    values.merge_patch(options.settings);
    // Set after the merge, so a test's own settings cannot turn real sound on. Elsewhere the patch
    // wins, and a null in it removes the key.
    values["sound"]["backend"] = "silent";
    platform::Environment environment;
    environment.dataDir = options.dataDir;
    environment.settings = std::make_shared<platform::Settings>(std::move(values));
    environment.manufacturer = options.platform;
    environment.device = options.device;
    environment.developerMode = options.dev;
    return environment;
}

}  // namespace

std::shared_ptr<const platform::SymbolLibrary> GameTestPlayer::gameLibrary() {
    // Built on the first call and then shared by every player in the process, so the cost of
    // reading is paid once. libraryFrom() keeps no such copy and reads its folder on each call.
    static const std::shared_ptr<const platform::SymbolLibrary> library = platform::GameFactory().library();
    return library;
}

std::shared_ptr<const platform::SymbolRegistry> GameTestPlayer::gameRegistry() {
    static const std::shared_ptr<const platform::SymbolRegistry> registry = platform::GameFactory().registry();
    return registry;
}

std::shared_ptr<const platform::SymbolLibrary> GameTestPlayer::libraryFrom(const std::string& folder) {
    platform::GameFactory factory;
    factory.libraryDir = folder;
    return factory.library();
}

GameTestPlayer::GameTestPlayer() : GameTestPlayer(Options{}) {}

// The base is initialised before gameOptions_, so it reads the options while they are still whole;
// the move comes last.
GameTestPlayer::GameTestPlayer(Options options)
    : Player(options.libraryDir.empty() ? gameLibrary() : libraryFrom(options.libraryDir), gameRegistry(),
             platform::Player::Options{"MainTimeline", options.seed, true, environmentFor(options)}),
      gameOptions_(std::move(options)) {
    // The flag is read when an error arrives, so expectUncaughtErrors() takes effect even though
    // it is called after construction.
    runtime().strictFailure = [this](const std::string& line) {
        if (!expectErrors_) ADD_FAILURE() << "uncaught error in the movie: " << line;
    };
}

GameTestPlayer::~GameTestPlayer() = default;

void GameTestPlayer::launch() {
    auto& application = runtime().service<platform::NativeApplication>();
    application.activate();
    if (gameOptions_.invokeLink)
        application.invoke({*gameOptions_.invokeLink});
    else
        application.invoke({});
    // Starting comes last because the link must be delivered before the root is built. Without a
    // link, an empty argument list is still delivered.
    start();
}

void GameTestPlayer::runToHub() {
    launch();
    if (gameOptions_.skipTutorialsAndCutscenes) {
        if (!platform::MissionShortcuts::playToHub(*this))
            ADD_FAILURE() << "the hub frame was not reached (frame " << root().currentFrameInTimeline() << ")";
        return;
    }
    // Plays at most 200 frames and stops early at frame 43 or beyond. Overshooting, say to 44,
    // also ends the loop but fails the check below, which wants exactly 43. On frame 32 the tap is
    // repeated on each pass until the game has recorded the acceptance.
    for (int i = 0; i < 200 && root().currentFrameInTimeline() < 43; ++i) {
        if (root().currentFrameInTimeline() == 32 && !main().termsAndppAccepted) acceptTerms();
        advanceFrames(1);
    }
    if (root().currentFrameInTimeline() != 43)
        ADD_FAILURE() << "the hub frame was not reached (frame " << root().currentFrameInTimeline() << ")";
}

void GameTestPlayer::acceptTerms() { tap("root.genericPopup1.genericPopupContent.confirm_btn"); }

void GameTestPlayer::startMission(const MissionStart& mission) { platform::MissionShortcuts::startMission(main(), mission); }

void GameTestPlayer::mission(const std::string& label,
                             const std::optional<platform::MissionShortcuts::Conditions>& conditions) {
    if (!started()) launch();
    platform::MissionShortcuts::enterMission(*this, label, conditions);
}

void GameTestPlayer::aim(const std::string& actor, const std::string& zone) {
    // The choice follows the platform the game itself has recorded, and each callback keeps a copy
    // of it, so one aim uses the same kind of input from press to release. Touches all use id 0,
    // which makes them one finger.
    const bool touch = main().platform == "iOS" || main().platform == "Android";
    platform::MissionShortcuts::Hand hand;
    hand.press = [this, touch](double x, double y) { touch ? touchBegin(0, x, y) : mouseDown(x, y); };
    hand.move = [this, touch](double x, double y) { touch ? touchMove(0, x, y) : mouseMove(x, y); };
    hand.release = [this, touch](double x, double y) { touch ? touchEnd(0, x, y) : mouseUp(x, y); };
    hand.frame = [this] { advanceFrames(1); };
    platform::MissionShortcuts::aim(*this, hand, actor, zone);
}

void GameTestPlayer::startSpecialMission() {
    auto& m = main();
    const longshot::Mission& mission = *m.dealersObject->getMission(platform::Value(4), platform::Value(0));
    m.missionLabel = mission.missionLabel;
    m.missionTitle = mission.missionTitle;
    m.missionEnergy = static_cast<int>(mission.missionEnergy);
    m.missionDistance = static_cast<int>(mission.missionDistance);
    m.missionWind = static_cast<int>(mission.missionWind);
    m.hardMission = mission.hardMission;
    // The jump comes after the fields are filled, so the frame it lands on finds this mission's
    // values.
    m.gotoAndStop("loadMission", "SpecMissions");
}

longshot::MainTimeline& GameTestPlayer::main() { return rootAs<longshot::MainTimeline>(); }

void GameTestPlayer::deactivate() { runtime().service<platform::NativeApplication>().deactivate(); }

void GameTestPlayer::activate() { runtime().service<platform::NativeApplication>().activate(); }

}  // namespace testing_support
