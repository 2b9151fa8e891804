#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/ValueArray.h"
#include "shell/CutsceneSupport.h"
#include "support/GameTestPlayer.h"

namespace longshot {
namespace {

using platform::Value;
using testing_support::GameTestPlayer;

constexpr int kHubFrame = 43;
constexpr int kIntro = 54;
constexpr int kSecond = 55;
constexpr int kThird = 56;

bool onCutscene(GameTestPlayer& p) {
    const int frame = p.root().currentFrameInTimeline();
    return frame >= kIntro && frame <= kThird;
}

// A new player who has played the first-mission tutorial: the hub entry
// then shows the due cutscene instead of sending them into that mission.
void tutorialsPlayed(GameTestPlayer& p) {
    const int frame = p.root().currentFrameInTimeline();
    if (frame >= 31 && frame < 42) p.main().setTutorialGuidesPlayed(true);
}

// Plays a new game to the hub, skipping any cutscene met on the way.
void toHub(GameTestPlayer& p) {
    p.launch();
    for (int i = 0; i < 300 && p.root().currentFrameInTimeline() != kHubFrame; ++i) {
        tutorialsPlayed(p);
        if (p.root().currentFrameInTimeline() == 32 && !p.main().termsAndppAccepted) p.acceptTerms();
        if (onCutscene(p)) p.tap("root.btn_skip");
        p.advanceFrames(1);
    }
    ASSERT_EQ(p.root().currentFrameInTimeline(), kHubFrame);
}

std::vector<bool> playedFlags(const MainTimeline& m) {
    std::vector<bool> flags;
    for (const Value& record : m.cutscenes_mainStory.asArray()) flags.push_back(record.get("alreadyPlayed").asBool());
    return flags;
}

void setPlayed(MainTimeline& m, const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) m.cutscenes_mainStory.at(i).set("alreadyPlayed", flags[i]);
}

void setProgress(MainTimeline& m, double dealer0, double dealer1) {
    m.dprogressArray.set(0, dealer0);
    m.dprogressArray.set(1, dealer1);
}

// A game on the hub that has just jumped to the cutscene due at this progress.
std::unique_ptr<GameTestPlayer> gameAtCutscene(int progress, const std::string& device = "") {
    auto p = std::make_unique<GameTestPlayer>();
    toHub(*p);
    if (!device.empty()) p->main().device = device;
    cutscene_tests::playDueCutscene(*p, progress);
    return p;
}

TEST(CutsceneFlow, TheLastDueCutsceneIsShownAndEveryDueOneMarked) {
    struct Case {
        double dealer0, dealer1;
        std::vector<bool> playedBefore;
        int frame;
        std::vector<bool> playedAfter;
    };
    const std::vector<Case> cases = {
        {0, 0, {false, false, false}, kIntro, {true, false, false}},
        {15, 4, {true, false, false}, kHubFrame, {true, false, false}},
        {12, 8, {true, false, false}, kSecond, {true, true, false}},
        {20, 9, {true, true, false}, kHubFrame, {true, true, false}},
        {25, 5, {true, true, false}, kThird, {true, true, true}},
        {1, 19, {false, false, false}, kSecond, {true, true, false}},
        {30, 0, {false, false, false}, kThird, {true, true, true}},
        {19.6, 0.5, {true, false, false}, kSecond, {true, true, false}},  // int(20.1)
        {19.4, 0.5, {true, false, false}, kHubFrame, {true, false, false}},    // int(19.9)
        {40, 0, {true, true, true}, kHubFrame, {true, true, true}},
        {0, 40, {true, false, true}, kSecond, {true, true, true}},
    };
    GameTestPlayer p;
    toHub(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dealer0 << " + " << c.dealer1 << " -> frame " << c.frame);
        MainTimeline& m = p.main();
        setPlayed(m, c.playedBefore);
        setProgress(m, c.dealer0, c.dealer1);
        m.checkAndPlayCutscenes();
        p.advanceFrames(1);
        EXPECT_EQ(p.root().currentFrameInTimeline(), c.frame);
        EXPECT_EQ(playedFlags(m), c.playedAfter);
        if (onCutscene(p)) {
            // Back to the hub with every record played, so nothing chains.
            setPlayed(m, {true, true, true});
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            m.btn_skip->dispatchEvent(click);
            p.advanceFrames(2);
            ASSERT_EQ(p.root().currentFrameInTimeline(), kHubFrame);
        }
    }
}

TEST(CutsceneFlow, SetCutscenePlayedMarksOrReopensEveryRecord) {
    GameTestPlayer p;
    toHub(p);
    MainTimeline& m = p.main();
    setProgress(m, 25, 0);
    m.setCutscenePlayed(true);
    EXPECT_EQ(m.lastFuncTag.value_or(""), "disableCutscenes");
    EXPECT_EQ(playedFlags(m), std::vector<bool>({true, true, true}));
    m.checkAndPlayCutscenes();
    p.advanceFrames(1);
    EXPECT_EQ(p.root().currentFrameInTimeline(), kHubFrame);

    m.setCutscenePlayed(false);
    EXPECT_EQ(playedFlags(m), std::vector<bool>({false, false, false}));
    m.checkAndPlayCutscenes();
    p.advanceFrames(1);
    EXPECT_EQ(p.root().currentFrameInTimeline(), kSecond);
    EXPECT_EQ(playedFlags(m), std::vector<bool>({true, true, false}));
}

TEST(CutsceneFlow, ANewGameShowsTheIntroAndSkippingItLandsOnTheHub) {
    GameTestPlayer p;
    p.launch();
    for (int i = 0; i < 200 && p.root().currentFrameInTimeline() < 42; ++i) {
        tutorialsPlayed(p);
        if (p.root().currentFrameInTimeline() == 32 && !p.main().termsAndppAccepted) p.acceptTerms();
        p.advanceFrames(1);
    }
    MainTimeline& m = p.main();
    ASSERT_EQ(m.totalProgress, 0);
    ASSERT_EQ(p.root().currentFrameInTimeline(), kIntro);
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "cutscene_intro");
    EXPECT_EQ(m.currentScene().name, "Cutscenes");
    EXPECT_EQ(playedFlags(m), std::vector<bool>({true, false, false}));

    // The clip plays on its own while the main timeline holds still.
    auto clip = m.cutscene.shared();
    ASSERT_TRUE(clip);
    p.advanceFrames(30);
    EXPECT_EQ(p.root().currentFrameInTimeline(), kIntro);
    EXPECT_GT(clip->currentFrame(), 25);

    auto skip = m.btn_skip.shared();
    ASSERT_TRUE(skip);
    EXPECT_TRUE(skip->hasEventListener(platform::MouseEvent::CLICK));
    p.tap("root.btn_skip");
    EXPECT_FALSE(skip->hasEventListener(platform::MouseEvent::CLICK));
    EXPECT_EQ(clip->currentFrame(), 1) << "rewound";
    EXPECT_FALSE(clip->isPlaying());
    p.advanceFrames(3);
    EXPECT_EQ(p.root().currentFrameInTimeline(), kHubFrame);
    EXPECT_EQ(m.currentScene().name, "Game");
    EXPECT_FALSE(m.cutscene) << "the cutscene left the stage";
    EXPECT_EQ(playedFlags(m), std::vector<bool>({true, false, false}));
    p.advanceFrames(50);
    EXPECT_EQ(p.root().currentFrameInTimeline(), kHubFrame) << "the intro does not come back";
}

TEST(CutsceneFlow, EachCutsceneLeavesForTheHubOnItsLastFrame) {
    struct Case {
        int progress;
        int frame;
        int clipFrames;
    };
    for (const Case& c : std::vector<Case>{{0, kIntro, 1650}, {20, kSecond, 1120}, {30, kThird, 2220}}) {
        SCOPED_TRACE(c.frame);
        auto p = gameAtCutscene(c.progress);
        ASSERT_EQ(p->root().currentFrameInTimeline(), c.frame);
        auto clip = p->main().cutscene.shared();
        auto skip = p->main().btn_skip.shared();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->totalFrames(), c.clipFrames);
        p->main().stackTraceCap = 1000;
        while (clip->currentFrame() < c.clipFrames - 1 && clip->isPlaying()) p->advanceFrames(1);
        EXPECT_EQ(p->root().currentFrameInTimeline(), c.frame) << "still on the cutscene one frame before its end";
        p->advanceFrames(1);
        EXPECT_EQ(clip->currentFrame(), c.clipFrames);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_NE(p->main().lastStackTrace.value_or("").find("onCutsceneFinish | cleanUpCutscenes"), std::string::npos);
        EXPECT_FALSE(skip->hasEventListener(platform::MouseEvent::CLICK));
        p->advanceFrames(2);
        EXPECT_EQ(p->root().currentFrameInTimeline(), kHubFrame);
    }
}

TEST(CutsceneFlow, OnIPhoneXTheFirstTwoCutscenesDropTheBordersAndMoveSkip) {
    struct Case {
        int progress;
        std::string device;
        int frame;
        bool bordersShown;
        double skipX;
    };
    const std::vector<Case> cases = {
        {0, "iPhoneX", kIntro, false, 1180},
        {20, "iPhoneX", kSecond, false, 1180},
        {30, "iPhoneX", kThird, true, 1000},
        {0, "iPhone8", kIntro, true, 1000},
        {20, "iPhone8", kSecond, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + " " + std::to_string(c.frame));
        auto p = gameAtCutscene(c.progress, c.device);
        ASSERT_EQ(p->root().currentFrameInTimeline(), c.frame);
        MainTimeline& m = p->main();
        for (auto* border : {&m.blackSquare_left, &m.blackSquare_right, &m.blackSquare_top, &m.blackSquare_bottom})
            EXPECT_EQ((*border)->visible(), c.bordersShown);
        EXPECT_EQ(m.btn_skip->x(), c.skipX);
    }
}

}  // namespace
}  // namespace longshot
