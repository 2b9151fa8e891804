#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "app/GameFactory.h"
#include "app/HostError.h"
#include "platform/library/RegistryCheck.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/player/Player.h"
#include "SampleRoot.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Every class and plain-clip row of the game against the whole library: the
// rows' frames and labels exist and every NamedChild field finds its child.
TEST(GameClasses, EveryRowAndNamedChildMatchesTheLibrary) {
    const GameFactory factory;
    EXPECT_EQ(RegistryCheck::problems(factory.library(), factory.registry()), std::vector<std::string>{});
}

// A row that does not fit the movie is logged at start-up, and stops a strict run.
TEST(GameClasses, ABadRowIsLoggedAtStartUpAndStopsAStrictRun) {
    testing_support::TempDir dir;
    GameFactory factory;
    factory.registerClasses = [](SymbolRegistry& registry) {
        longshot::registerGameClasses(registry);
        using namespace moves;
        registry.add({{"bock_anim_181", {stop(9), gotoAndPlay(12, 1)}}});
    };
    const std::string problem = "bock_anim_181 frame 12: gotoAndPlay(1) is scripted outside the symbol's 9 frames";

    std::vector<std::string> errors;
    Log::setSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    std::unique_ptr<Player> player =
        factory.makePlayer(app_test::commandLine({"--headless", "--data-dir", dir.str()}), 1);
    EXPECT_TRUE(player);
    player.reset();
    EXPECT_EQ(errors, (std::vector<std::string>{"symbol classes: bock_anim_181: registered more than once (the last "
                                                "registration wins)",
                                                "symbol classes: " + problem}));

    errors.clear();
    try {
        factory.makePlayer(app_test::commandLine({"--headless", "--strict", "--data-dir", dir.str()}), 1);
        ADD_FAILURE() << "a strict run started";
    } catch (const HostError& e) {
        EXPECT_EQ(e.exitCode(), HostError::kFailed);
        EXPECT_NE(std::string(e.what()).find("do not match the movie"), std::string::npos) << e.what();
    }
    EXPECT_EQ(errors.size(), 2u);
    Log::setSink(nullptr);
}

}  // namespace
}  // namespace platform
