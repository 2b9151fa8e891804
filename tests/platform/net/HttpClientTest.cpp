/*
 * Checks two rules of the HTTP client: which protocols a redirect may lead to, and how time outs
 * outside the accepted range are replaced. The first is a plain function of the address; the
 * second needs a started player with its own settings, and is seen through the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/device/Environment.h"
#include "platform/player/Runtime.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace {

using platform::HttpClient;

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

TEST(HttpClientRedirects, AnHttpsAddressIsNeverFollowedToPlainHttp) {
    struct Case {
        std::string url;
        std::string allowed;
    };
    // The scheme is compared without regard to case, so "HTTPS" is as strict as "https". Addresses
    // that do not start out as https may be led to either protocol.
    const std::vector<Case> cases = {
        {"https://time.example/time", "https"},
        {"HTTPS://time.example/time", "https"},
        {"http://time.example/time", "http,https"},
        {"file:///tmp/time.txt", "http,https"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::redirectProtocols(c.url), c.allowed) << c.url;
}

TEST(HttpClientSettings, TimeOutsNoClockCanHoldFallBackWithAWarning) {
    // Created before the player, so that a warning given at any point of the start is caught.
    testing_support::LogCapture log;
    platform::Environment env;
    // One value lies far above the range and one below it, so both limits are tested.
    env.settings = std::make_shared<platform::Settings>(
        nlohmann::json{{"net", {{"connectTimeoutMs", 1e30}, {"totalTimeoutMs", -5}}}});
    testing_support::TestPlayer player(kMovie, nullptr, "MainTimeline", 1, env);
    player.start();
    // The reference returned is not needed; after this call the client exists and has read its
    // settings.
    player.runtime().service<HttpClient>();
    EXPECT_TRUE(log.mentions("\"net.connectTimeoutMs\" is 1e+30, outside 1 to 3600000; using the default 10000"))
        << log.text();
    EXPECT_TRUE(log.mentions("\"net.totalTimeoutMs\" is -5, outside 1 to 3600000; using the default 20000"))
        << log.text();
}

}  // namespace
