/*
 * Checks which manufacturer and screen size Capabilities reports for a given environment and
 * settings. The environment goes into a TestPlayer, and the static getters are then called without
 * naming a player, so they answer for the movie that is current. One test runs a table of
 * environments and also watches the log for warnings. The other nests two players to show which of
 * them is asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Capabilities.h"
#include "platform/device/Settings.h"
#include "platform/player/Log.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

TEST(CapabilitiesDevice, ManufacturerAndScreenFromEnvironmentAndSettings) {
    struct Case {
        std::string manufacturer;
        std::string device;
        nlohmann::json settings;
        int x, y;
        bool logs;
    };
    // The two axes are decided separately. With only screenResolutionX set to 1792.9, x is cut to
    // 1792 and y keeps the default 640. A missing key falls back silently, while a value of the
    // wrong type, such as "wide", falls back with a warning.
    const std::vector<Case> cases = {
        {"Adobe Windows", "*", nlohmann::json::object(), 1136, 640, false},
        {"iOS", "iPhoneX", nlohmann::json::object(), 2436, 1125, false},
        {"Android", "Pixel", nlohmann::json::object(), 1136, 640, false},
        {"iOS", "iPhoneX", {{"device", {{"screenResolutionX", 2688}, {"screenResolutionY", 1242}}}}, 2688, 1242,
         false},
        {"iOS", "*", {{"device", {{"screenResolutionX", 1792.9}}}}, 1792, 640, false},
        {"iOS", "iPhoneX", {{"device", {{"screenResolutionX", "wide"}}}}, 2436, 1125, true},
        // Numbers no screen has fall back to the device's size, with a warning.
        {"iOS", "iPhoneX", {{"device", {{"screenResolutionX", 1e30}, {"screenResolutionY", -1e30}}}}, 2436, 1125,
         true},
        {"iOS", "*", {{"device", {{"screenResolutionX", 0}, {"screenResolutionY", 4294967296.0}}}}, 1136, 640, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // The sink refers to a vector that lives for one pass of the loop, so it has to be
        // replaced before the pass ends.
        Log::setSink([&lines](Log::Level, const std::string& line) { lines.push_back(line); });
        Environment env;
        env.manufacturer = c.manufacturer;
        env.device = c.device;
        env.settings = std::make_shared<Settings>(c.settings);
        testing_support::TestPlayer player(kMovie, nullptr, "MainTimeline", 1, env);
        player.start();
        const std::string what = c.device + " " + c.settings.dump();
        EXPECT_EQ(Capabilities::manufacturer(), c.manufacturer) << what;
        EXPECT_EQ(Capabilities::screenResolutionX(), c.x) << what;
        EXPECT_EQ(Capabilities::screenResolutionY(), c.y) << what;
        Log::setSink({});
        EXPECT_EQ(!lines.empty(), c.logs) << what;
    }
}

TEST(CapabilitiesDevice, ReadsTheCurrentMovie) {
    Environment outerEnv;
    outerEnv.manufacturer = "Android";
    testing_support::TestPlayer outer(kMovie, nullptr, "MainTimeline", 1, outerEnv);
    {
        Environment innerEnv;
        innerEnv.manufacturer = "iOS";
        innerEnv.device = "iPhoneX";
        testing_support::TestPlayer inner(kMovie, nullptr, "MainTimeline", 1, innerEnv);
        EXPECT_EQ(Capabilities::manufacturer(), "iOS");
        EXPECT_EQ(Capabilities::screenResolutionX(), 2436);
    }
    // The inner player is gone here, so the getters must answer for the outer one again.
    EXPECT_EQ(Capabilities::manufacturer(), "Android");
    EXPECT_EQ(Capabilities::screenResolutionX(), 1136);
}

}  // namespace
