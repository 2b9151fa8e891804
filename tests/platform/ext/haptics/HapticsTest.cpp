/*
 * Checks that vibration requests made through a feedback generator reach the haptics backend of
 * the running movie. A generator comes from Vibration::service() but finds its backend anew at
 * each call, so it may be made before a backend is swapped and may outlive its movie. The desktop
 * backend counts calls by type and the double records them in order, which is what the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/haptics/DesktopHaptics.h"
#include "platform/ext/haptics/HapticsDouble.h"
#include "platform/ext/haptics/HapticsService.h"
#include "platform/ext/haptics/Vibration.h"
#include "platform/player/Runtime.h"
#include "support/TestPlayer.h"

using namespace platform;
using testing_support::TestPlayer;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// Only settings are filled in; these tests keep nothing between runs and so name no data folder.
Environment environment(nlohmann::json settings) {
    Environment env;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

struct Movie {
    TestPlayer player;
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) { player.start(); }
    HapticsService& service() { return player.runtime().service<HapticsService>(); }
};

}  // namespace

TEST(HapticsDesktop, CountsPreparesAndFeedbackPerType) {
    struct Case {
        const char* what;
        nlohmann::json settings;
        bool supported;
    };
    const std::vector<Case> cases = {
        {"default", nlohmann::json::object(), true},
        {"on in settings", {{"haptics", {{"supported", true}}}}, true},
        {"off in settings", {{"haptics", {{"supported", false}}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Movie movie(environment(c.settings));
        EXPECT_EQ(Vibration::isSupported(), c.supported);
        // Generators are handed out even when vibration is switched off, so callers can use them
        // without asking for support first.
        auto selection = Vibration::service().createFeedbackGenerator(FeedbackGeneratorType::SELECTION);
        auto impact = Vibration::service().createFeedbackGenerator(FeedbackGeneratorType::IMPACT);
        EXPECT_EQ(impact->type(), FeedbackGeneratorType::IMPACT);
        selection->prepare();
        selection->performFeedback();
        selection->performFeedback();
        impact->prepare();
        impact->prepare();
        impact->performFeedback();
        impact->performFeedback();
        impact->performFeedback();

        const DesktopHaptics& desktop = *movie.service().desktop();
        // Without support the same calls must count nothing. Three impact calls give 3 * 1 = 3
        // when it is on and 3 * 0 = 0 when it is off.
        const int on = c.supported ? 1 : 0;
        EXPECT_EQ(desktop.prepared(FeedbackGeneratorType::SELECTION), 1 * on);
        EXPECT_EQ(desktop.performed(FeedbackGeneratorType::SELECTION), 2 * on);
        EXPECT_EQ(desktop.prepared(FeedbackGeneratorType::IMPACT), 2 * on);
        EXPECT_EQ(desktop.performed(FeedbackGeneratorType::IMPACT), 3 * on);
    }
}

TEST(HapticsDouble, GeneratorsReachTheBackendInPlaceAtEachCall) {
    Movie movie(environment(nlohmann::json::object()));
    // Made before the double goes in: calls still reach the backend current at call time.
    auto impact = Vibration::service().createFeedbackGenerator(FeedbackGeneratorType::IMPACT);
    auto fake = std::make_shared<HapticsDouble>();
    fake->supported = false;
    movie.service().setBackend(fake);
    EXPECT_EQ(movie.service().desktop(), nullptr);
    EXPECT_FALSE(Vibration::isSupported());

    auto selection = Vibration::service().createFeedbackGenerator(FeedbackGeneratorType::SELECTION);
    impact->prepare();
    selection->performFeedback();
    impact->performFeedback();
    // The double records calls although supported is false, unlike the desktop backend. One list
    // holds the calls of both generators, so their order is checked too.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"prepare impact", "perform selection", "perform impact"}));
}

TEST(HapticsDesktop, GeneratorOutlivingItsMovieDoesNothing) {
    // Declared outside the block so that the generator is still held after the movie has been
    // destroyed.
    std::shared_ptr<FeedbackGenerator> kept;
    {
        Movie movie(environment(nlohmann::json::object()));
        kept = Vibration::service().createFeedbackGenerator(FeedbackGeneratorType::SELECTION);
    }
    // With no current runtime there is no backend to find. The two calls below pass simply by
    // returning.
    ASSERT_EQ(Runtime::currentOrNull(), nullptr);
    kept->prepare();
    kept->performFeedback();
}
