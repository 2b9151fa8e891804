#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/net/Browser.h"
#include "platform/player/Log.h"
#include "support/LogCapture.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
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
        player.runtime().service<Browser>().setOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        LogCapture log;
        navigateToURL(URLRequest(c.url), "_blank");
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(log.lines.size(), c.opened ? 0u : 1u) << c.url;
    }
}

// The system opener tells a page handed over from one that went nowhere:
// small script openers stand in for xdg-open (nothing leaves the machine).
TEST(BrowserSystemOpener, ReportsWhetherThePageWasHandedOver) {
    struct Case {
        const char* what;
        const char* script;  // body of the opener; empty: no such program
        bool handedOver;
    };
    const std::vector<Case> cases = {
        {"the opener takes the page", "exit 0", true},
        {"the opener finds no browser", "exit 3", false},
        {"the opener fails", "exit 1", false},
        {"the opener is killed", "kill -9 $$", false},
        {"the opener is busy showing the page", "exec sleep 5", true},
        {"there is no opener", "", false},
    };
    const std::string url = "https://example.com/a page?x=1&y=';touch pwned'";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::filesystem::path program = dir.path() / "opener";
        const std::filesystem::path seen = dir.path() / "seen.txt";
        if (*c.script) {
            std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n"
                                   << c.script << "\n";
            ::chmod(program.c_str(), 0755);
        }
        LogCapture log;
        EXPECT_EQ(Browser::openWithSystem(url, program.string(), 200), c.handedOver);
        EXPECT_EQ(log.lines.empty(), c.handedOver);
        if (*c.script) {
            EXPECT_EQ(testing_support::readFile(seen), "1|" + url) << "the address is one argument";
        }
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    }
}

// What the game sees through navigateToURL is what the opener reported.
TEST(BrowserNavigate, PassesTheOpenersAnswerOn) {
    for (const bool takes : {true, false}) {
        testing_support::TestPlayer player(kMovie);
        player.start();
        player.runtime().service<Browser>().setOpener([&](const std::string&) { return takes; });
        LogCapture log;
        EXPECT_EQ(navigateToURL(URLRequest("https://example.com/")), takes);
        EXPECT_EQ(log.lines.size(), takes ? 0u : 1u);
    }
}

}  // namespace
