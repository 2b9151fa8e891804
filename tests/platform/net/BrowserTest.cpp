#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/net/Browser.h"
#include "platform/player/Log.h"
#include "support/LogCapture.h"
#include "support/ScriptOpener.h"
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

// The system opener is followed from the frame loop: the page counts as
// handed over when it exits with 0, and failed when it cannot start, exits
// otherwise or is killed. Scripts stand in for xdg-open (nothing leaves the
// machine); a held one keeps running until the test releases it, while the
// frames go on.
TEST(BrowserSystemOpener, AnswersFromTheFrameLoopWhetherThePageWasHandedOver) {
    struct Case {
        const char* what;
        const char* ending;  // the opener's last line; empty: there is no opener
        bool held;           // runs on while 5 s of frames pass first
        bool handedOver;
    };
    const std::vector<Case> cases = {
        {"the opener takes the page at once", "exit 0", false, true},
        {"the opener takes the page after a while", "exit 0", true, true},
        {"the opener finds no browser after a while", "exit 3", true, false},
        {"the opener fails", "exit 1", false, false},
        {"the opener is killed", "kill -9 $$", false, false},
        {"there is no opener", "", false, false},
    };
    const std::string url = "https://example.com/a page?x=1&y=';touch pwned'";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptOpener opener(c.ending, c.held);
        testing_support::TestPlayer player(kMovie);
        player.start();
        LogCapture log;
        std::vector<bool> answers;
        navigateToURL(URLRequest(url), "_blank", [&](bool handedOver) { answers.push_back(handedOver); });
        EXPECT_TRUE(answers.empty()) << "never answered inside the call";
        if (*c.ending) {
            const pid_t pid = opener.pidOfRun();
            ASSERT_NE(pid, 0) << "the opener ran";
            if (c.held) {
                player.advanceFrames(250);
                EXPECT_TRUE(answers.empty()) << "no answer while the opener runs";
                EXPECT_EQ(player.runtime().service<Browser>().running(), 1u);
                EXPECT_EQ(::kill(pid, 0), 0) << "the frames went on while it ran";
                opener.release();
            }
            ASSERT_TRUE(testing_support::ScriptOpener::waitUntilEnded(pid));
            EXPECT_EQ(opener.arguments(), std::vector<std::string>{"1|" + url})
                << "the address is one argument, never read by a shell";
            player.advanceFrames(2);
            EXPECT_TRUE(testing_support::ScriptOpener::reapedAlready(pid)) << "no zombie is left";
        } else {
            player.advanceFrames(2);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.handedOver});
        EXPECT_EQ(player.runtime().service<Browser>().running(), 0u);
        EXPECT_EQ(log.lines.size(), c.handedOver ? 0u : 1u) << log.text();
    }
}

// An opener that never ends (a browser it started runs in the foreground)
// is followed as long as the movie runs; when the movie ends first, it is
// still reaped once it ends.
TEST(BrowserSystemOpener, AnOpenerThatOutlivesTheMovieIsReapedWhenItEnds) {
    testing_support::ScriptOpener opener("exit 0", true);
    pid_t pid = 0;
    {
        testing_support::TestPlayer player(kMovie);
        player.start();
        bool answered = false;
        navigateToURL(URLRequest("https://example.com/"), "", [&](bool) { answered = true; });
        pid = opener.pidOfRun();
        ASSERT_NE(pid, 0);
        player.advanceFrames(500);
        EXPECT_FALSE(answered);
        EXPECT_EQ(::kill(pid, 0), 0) << "still running";
    }
    opener.release();
    EXPECT_TRUE(testing_support::ScriptOpener::waitUntilReaped(pid)) << "left as a zombie";
}

// What the opener prints goes to the null device, not into the game's
// output, and fills no pipe it could stall on.
TEST(BrowserSystemOpener, TheOpenersOutputStaysOutOfTheGames) {
    testing_support::ScriptOpener opener(
        "head -c 3000000 /dev/zero | tr '\\0' x; head -c 3000000 /dev/zero | tr '\\0' y >&2; exit 0");
    testing_support::TempDir dir;
    const std::filesystem::path caught = dir.path() / "output";
    testing_support::TestPlayer player(kMovie);
    player.start();
    std::vector<bool> answers;
    std::fflush(nullptr);
    const int out = ::dup(STDOUT_FILENO);
    const int err = ::dup(STDERR_FILENO);
    const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    navigateToURL(URLRequest("https://example.com/"), "", [&](bool handedOver) { answers.push_back(handedOver); });
    const pid_t pid = opener.pidOfRun();
    const bool ended = pid != 0 && testing_support::ScriptOpener::waitUntilEnded(pid);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(out);
    ::close(err);
    ::close(file);
    ASSERT_TRUE(ended);
    player.advanceFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(std::filesystem::file_size(caught), 0u);
}

// What the game sees through navigateToURL is what the opener reported, in
// a later frame.
TEST(BrowserNavigate, PassesTheOpenersAnswerOnInALaterFrame) {
    for (const bool takes : {true, false}) {
        testing_support::TestPlayer player(kMovie);
        player.start();
        player.runtime().service<Browser>().setOpener([&](const std::string&) { return takes; });
        LogCapture log;
        std::vector<bool> answers;
        navigateToURL(URLRequest("https://example.com/"), "", [&](bool handedOver) { answers.push_back(handedOver); });
        EXPECT_TRUE(answers.empty());
        player.advanceFrames(1);
        EXPECT_EQ(answers, std::vector<bool>{takes});
        EXPECT_EQ(log.lines.size(), takes ? 0u : 1u);
    }
}

}  // namespace
