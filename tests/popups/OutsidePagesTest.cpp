// Outside pages handed to a real opener: a script in place of xdg-open that
// answers at once, after a while (it waits until the test releases it) or
// not at all. The game's frames go on while it runs, only a page it took
// ends the game from the terms popup, and no opener is left as a zombie.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/NativeApplication.h"
#include "platform/render/Renderer.h"
#include "popups/PopupTestSupport.h"
#include "popups/genericPopupContent_6.h"
#include "support/LogCapture.h"
#include "support/ScreenAudit.h"
#include "support/ScriptOpener.h"

namespace {

using longshot::MainTimeline;
using popup_tests::kindOnScreen;
using testing_support::GameTestPlayer;
using testing_support::ScriptOpener;

const std::string kTerms = "root.genericPopup1.genericPopupContent.";
const std::string kOpening = "Opening the page in your browser...";
const std::string kSlow = "Still opening the page. If it does not show, read it at:\n";
const std::string kFailed = "No browser could open the page. Read it at:\n";

bool exitRequested() {
    return platform::NativeApplication::nativeApplication().exitRequested();
}

// A new game held on the terms popup, its maker's pages on maker.example.
struct TermsGame {
    GameTestPlayer player{options()};

    static GameTestPlayer::Options options() {
        GameTestPlayer::Options o;
        o.settings = nlohmann::json{{"links", {{"maker", "https://maker.example"}}}};
        return o;
    }
    TermsGame() {
        player.launch();
        player.advanceFrames(40);
        EXPECT_EQ(kindOnScreen(player), "acceptTOFPP");
    }
    std::string notice() {
        auto* content = popup_tests::holderOf(player).genericPopupContent.get();
        return content && content->txt ? content->txt->text() : "";
    }
    // The notice as a player sees it: nothing cut by its box or covered.
    void lookAtNotice(const std::string& when) {
        platform::Renderer renderer;
        for (const testing_support::ScreenFinding& f : testing_support::screenFaults(player.stage(), renderer))
            ADD_FAILURE() << when << ": " << f.describe();
    }
};

// TERMS and PRIVACY while the opener runs: the popup says that the page is
// being opened, and after a few seconds where it is; the game ends once
// the opener took the page, and stays on the terms, naming the address,
// when it failed.
TEST(OutsidePages, TheTermsPopupFollowsTheOpenerAndTheGameEndsOnlyForAPageHandedOver) {
    struct Case {
        const char* what;
        const char* button;
        std::string page;
        const char* ending;
        bool held;
        bool handedOver;
    };
    const std::vector<Case> cases = {
        {"taken at once", "tos_btn", "https://maker.example/terms-of-service", "exit 0", false, true},
        {"taken after a while", "pp_btn", "https://maker.example/privacy-policy", "exit 0", true, true},
        {"no browser found after a while", "tos_btn", "https://maker.example/terms-of-service", "exit 3", true,
         false},
        {"opener killed after a while", "pp_btn", "https://maker.example/privacy-policy", "kill -9 $$", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptOpener opener(c.ending, c.held);
        TermsGame game;
        GameTestPlayer& p = game.player;
        p.tap(kTerms + c.button);
        EXPECT_EQ(game.notice(), kOpening);
        game.lookAtNotice("opening");
        const pid_t pid = opener.pidOfRun();
        ASSERT_NE(pid, 0);
        if (c.held) {
            p.advanceMs(2500);
            EXPECT_EQ(game.notice(), kOpening);
            p.advanceMs(1000);
            EXPECT_EQ(game.notice(), kSlow + c.page) << "a slow answer: the address too";
            game.lookAtNotice("slow");
            EXPECT_FALSE(exitRequested());
            EXPECT_EQ(::kill(pid, 0), 0) << "the frames went on while the opener ran";
            opener.release();
        }
        ASSERT_TRUE(ScriptOpener::waitUntilEnded(pid));
        p.advanceFrames(2);
        EXPECT_TRUE(ScriptOpener::reapedAlready(pid)) << "no zombie is left";
        EXPECT_EQ(opener.arguments(), std::vector<std::string>{"1|" + c.page});
        EXPECT_EQ(exitRequested(), c.handedOver);
        EXPECT_FALSE(p.main().termsAndppAccepted);
        if (!c.handedOver) {
            EXPECT_EQ(game.notice(), kFailed + c.page);
            game.lookAtNotice("failed");
            p.main().skipTutorialsAndCutscenes = true;
            p.acceptTerms();
            p.advanceFrames(60);
            EXPECT_EQ(p.root().currentFrameInTimeline(), 43) << "still answerable";
        }
    }
}

// An opener that never answers (a browser it started in the foreground
// keeps it running) leaves the player on the terms with the address; the
// player may accept the terms meanwhile, and a page taken after that no
// longer ends the game; a game ended first leaves no zombie behind.
TEST(OutsidePages, AnOpenerThatDoesNotAnswerNeverHoldsTheGame) {
    ScriptOpener opener("exit 0", true);
    pid_t first = 0;
    {
        TermsGame game;
        GameTestPlayer& p = game.player;
        p.tap(kTerms + "tos_btn");
        first = opener.pidOfRun();
        p.advanceMs(20000);
        EXPECT_EQ(game.notice(), kSlow + "https://maker.example/terms-of-service");
        EXPECT_FALSE(exitRequested());
        p.main().skipTutorialsAndCutscenes = true;
        p.acceptTerms();
        p.advanceFrames(60);
        ASSERT_EQ(p.root().currentFrameInTimeline(), 43);
        opener.release();
        ASSERT_TRUE(ScriptOpener::waitUntilEnded(first));
        p.advanceFrames(2);
        EXPECT_TRUE(ScriptOpener::reapedAlready(first));
        EXPECT_FALSE(exitRequested()) << "the terms were accepted meanwhile: the game goes on";
    }
    ScriptOpener still("exit 0", true);
    pid_t second = 0;
    {
        TermsGame game;
        game.player.tap(kTerms + "pp_btn");
        second = still.pidOfRun();
        game.player.advanceMs(5000);
    }
    still.release();
    EXPECT_TRUE(ScriptOpener::waitUntilReaped(second)) << "the game ended first; the opener is reaped all the same";
}

// Every other outside page: the opener runs while the game goes on, and a
// page no browser took is only named in the log; the free gold is the tap's.
TEST(OutsidePages, OtherPagesNeverHoldTheGameAndOnlyLogAPageNoBrowserTook) {
    struct Case {
        const char* what;
        std::string platform;
        std::function<void(GameTestPlayer&)> tap;
        std::string page;
    };
    const auto inSettings = [](const std::string& button) {
        return [button](GameTestPlayer& p) {
            p.main().genericPopup("settings", 0);
            p.advanceFrames(10);
            p.tap(kTerms + button);
        };
    };
    const std::vector<Case> cases = {
        {"SUPPORT", "Adobe Windows", inSettings("support_btn"), "https://maker.example/support"},
        {"PRIVACY", "Adobe Windows", inSettings("pp_btn"), "https://maker.example/privacy-policy"},
        {"rating", "iOS",
         [](GameTestPlayer& p) {
             p.main().genericPopup("rateGame", 1);
             p.advanceFrames(10);
             p.tap(kTerms + "yes_btn");
         },
         "https://apps.example/review"},
        {"free gold", "Adobe Windows", [](GameTestPlayer& p) { p.main().getFreeGold_twitter(); },
         "https://social.example/twitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptOpener opener("exit 3", true);
        GameTestPlayer::Options o;
        o.platform = c.platform;
        o.settings = nlohmann::json{{"links",
                                     {{"maker", "https://maker.example"},
                                      {"appStoreReview", "https://apps.example/review"},
                                      {"freeGold_twitter", "https://social.example/twitter"}}}};
        GameTestPlayer p(o);
        p.runToHub();
        p.main().platform = c.platform;
        const int gold = p.main().gold;
        testing_support::LogCapture log;
        c.tap(p);
        const pid_t pid = opener.pidOfRun();
        ASSERT_NE(pid, 0);
        const int64_t frame = p.runtime().clock().frameIndex();
        p.advanceMs(5000);
        EXPECT_EQ(p.runtime().clock().frameIndex(), frame + 250) << "the frames went on while the opener ran";
        EXPECT_EQ(::kill(pid, 0), 0);
        EXPECT_FALSE(log.mentions("did not reach a browser")) << "no answer yet";
        opener.release();
        ASSERT_TRUE(ScriptOpener::waitUntilEnded(pid));
        p.advanceFrames(2);
        EXPECT_TRUE(ScriptOpener::reapedAlready(pid)) << "no zombie is left";
        EXPECT_EQ(opener.arguments(), std::vector<std::string>{"1|" + c.page});
        EXPECT_TRUE(log.mentions("\"" + c.page + "\" did not reach a browser")) << log.text();
        EXPECT_FALSE(exitRequested());
        if (std::string(c.what) == "free gold") {
            EXPECT_EQ(p.main().gold, gold + p.main().twitterLikeReward) << "paid for the tap";
            EXPECT_TRUE(p.main().twitterLiked);
        }
    }
}

}  // namespace
