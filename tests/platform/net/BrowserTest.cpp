#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/Browser.h"
#include "platform/player/Log.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// Captures log lines while alive.
using testing_support::LogCapture;

TEST(BrowserNavigate, OpensOnlyTheSchemesTheGameUses) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"http://example.com/news?id=3&lang=en", true},
        {"HTTPS://example.com/", true},
        {"mailto:support@example.com?subject=Hello there", true},
        {"itms-apps://itunes.apple.com/app/id123456789", true},
        {"market://details?id=com.example.longshot", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"www.example.com", false},
        {"http:", false},
        {"", false},
        {"http://example.com/\nsecond line", false},
    };
    for (const Case& c : cases) {
        testing_support::TestPlayer player(kMovie);
        player.start();
        std::vector<std::string> opened;
        player.runtime().service<Browser>().setOpener([&](const std::string& url) { opened.push_back(url); });
        LogCapture log;
        navigateToURL(URLRequest(c.url), "_blank");
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(log.lines.size(), c.opened ? 0u : 1u) << c.url;
    }
}

}  // namespace
