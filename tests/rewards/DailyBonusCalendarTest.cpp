// The daily-bonus calendar: what it shows for each streak, its animation,
// and the reward it pays once per grant when it closes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/storage/ValueJson.h"
#include "platform/tween/greensock/TweenMax.h"
#include "popups/PopupTestSupport.h"
#include "rewards/RewardTestSupport.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace {

using longshot::MainTimeline;
using popup_tests::clearTrail;
using popup_tests::contentOf;
using popup_tests::holderOf;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::trail;
using reward_tests::clip;
using reward_tests::find;
using reward_tests::text;
using testing_support::GameTestPlayer;
using testing_support::TempDir;

// The path of a day's slot below the popup content, so slot(3) is holder_dailyBonus.db_03. The
// zero is fixed, so it suits single-digit days only.
std::string slot(int day) { return "holder_dailyBonus.db_0" + std::to_string(day); }

// A file that does not parse fails the test but does not stop it; the value is still returned and
// the caller's checks go on.
platform::Value savedRecord(const TempDir& dir) {
    auto parsed = platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json"));
    EXPECT_TRUE(parsed.ok());
    return parsed.value;
}

// Runs to the hub, where popups can be opened. Tests that read the save or restart pass a folder,
// which they must declare before the game so that it outlives it.
std::unique_ptr<GameTestPlayer> hubGame(const std::string& dataDir = "") {
    GameTestPlayer::Options options;
    options.dataDir = dataDir;
    auto game = std::make_unique<GameTestPlayer>(options);
    game->runToHub();
    return game;
}

// The calendar opened at the hub for `streak`, with its reward granted or not.
void openCalendar(GameTestPlayer& p, int streak, bool granted) {
    // Streak and grant are set before the popup is requested, because the calendar is laid out
    // from them as it opens.
    MainTimeline& m = p.main();
    m._consecutiveDaysPlaying = streak;
    m._dailyBonusRewardDue = granted;
    m.genericPopup("dailyBonus", 0);
    // ASSERT_EQ needs a function returning void and leaves only this helper, so the calling test
    // goes on even when the calendar did not open.
    ASSERT_EQ(kindOnScreen(p), "dailyBonus");
}

}  // namespace

TEST(DailyBonusCalendar, ShowsTheDaysReachedTheAmountsAndTheLineForEachStreak) {
    // Indexed by day, with index 0 unused. Day 5 holds 0 because it pays 40 gold, which the loop
    // handles apart.
    const std::vector<int> bucks = {0, 500, 1000, 3000, 5000, 0};
    const std::vector<int> lineStopped = {1, 2, 30, 58, 87, 116, 145};  // streak 0..5, then beyond
    // Read together with lineStopped: for streak 3 the line waits on frame 58 and runs to 86. For
    // streak 0 and beyond 5 both tables hold the same frame, so the line does not move.
    const std::vector<int> lineDrawn = {1, 29, 57, 86, 115, 145, 145};
    auto game = hubGame();
    GameTestPlayer& p = *game;
    // One game serves all streaks, so each round has to close its calendar. 0 and -1 must mark no
    // day as reached, and 6 must mark all five.
    for (int streak : {1, 2, 3, 4, 5, 0, 6, -1}) {
        SCOPED_TRACE("streak " + std::to_string(streak));
        openCalendar(p, streak, false);
        for (int day = 1; day <= 5; ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            platform::DisplayObject* c = contentOf(p);
            EXPECT_EQ(clip(c, slot(day) + ".ic")->currentFrame(), day);
            EXPECT_EQ(text(c, slot(day) + ".money_txt"), day == 5 ? "40" : std::to_string(bucks[day]));
            EXPECT_EQ(clip(c, slot(day) + ".ic_curr")->currentFrameLabel().value_or(""), day == 5 ? "gold" : "");
            const bool reached = streak >= day;
            EXPECT_EQ(find(c, slot(day) + ".ic_daycount.txt")->visible(), !reached);
            EXPECT_EQ(find(c, slot(day) + ".ic_daycount.bock")->visible(), reached);
            // The day number is compared only where it is visible; a reached day shows the tick in
            // its place.
            if (!reached) {
                EXPECT_EQ(text(c, slot(day) + ".ic_daycount.txt"), std::to_string(day));
            }
            // No time has passed since the opening, so even today's highlight must still be at
            // rest.
            EXPECT_FALSE(clip(c, slot(day) + ".anim_highlight")->isPlaying());
            EXPECT_EQ(find(c, slot(day) + ".anim_highlight")->alpha(), 0);
        }
        // Brings the streak into the tables: -1 reads the entry for 0, and 6 reads the last one,
        // which stands for everything beyond 5.
        const int index = streak < 0 ? 0 : std::min(streak, 6);
        platform::MovieClip* line = clip(contentOf(p), "holder_dailyBonus.anim_line");
        EXPECT_EQ(line->currentFrame(), lineStopped[index]);
        p.advanceMs(3000);
        EXPECT_EQ(line->currentFrame(), lineDrawn[index]) << "the line runs on to today's mark and stops";
        // Opened without a grant, so this only closes the calendar and frees the popup for the
        // next streak.
        p.tap("root.genericPopup1.genericPopupContent.collect_btn");
        EXPECT_EQ(kindOnScreen(p), "");
    }
}

// The advances add up to 780, 820, 1280, 1320, 1820 and 3320 ms, with pairs placed closely around
// 800 ms and 1.3 s to catch a step that comes early or late.
TEST(DailyBonusCalendar, AnimatesTodaysSlotOnItsTimes) {
    auto game = hubGame();
    GameTestPlayer& p = *game;
    openCalendar(p, 3, false);
    clearTrail(p);
    platform::DisplayObject* c = contentOf(p);
    platform::MovieClip* line = clip(c, "holder_dailyBonus.anim_line");
    platform::DisplayObject* tick = find(c, slot(3) + ".ic_daycount.bock");
    platform::DisplayObject* picture = find(c, slot(3) + ".ic");
    p.advanceMs(780);
    EXPECT_EQ(line->currentFrame(), 58) << "the line waits 800 ms";
    p.advanceMs(40);
    EXPECT_GT(line->currentFrame(), 58);
    p.advanceMs(460);  // 1.28 s
    EXPECT_EQ(trail(p).find("dbAnimSequence2"), std::string::npos);
    p.advanceMs(40);  // 1.32 s
    EXPECT_NE(trail(p).find("popup: dailyBonus - dbAnimSequence2"), std::string::npos);
    // Caught soon after the landing starts; the tick shrinks to the 0.9 checked at the end. The
    // picture still has scale 1, as it grows only in a later step.
    EXPECT_GT(tick->scaleX(), 1.2) << "the tick lands from scale 1.4";
    EXPECT_TRUE(clip(c, slot(3) + ".anim_highlight")->isPlaying());
    EXPECT_EQ(picture->scaleX(), 1);
    p.advanceMs(500);  // 1.82 s
    EXPECT_NE(trail(p).find("popup: dailyBonus - dbAnimSequence3"), std::string::npos);
    p.advanceMs(1500);
    EXPECT_NEAR(tick->scaleX(), 0.9, 1e-6);
    EXPECT_NEAR(find(c, slot(3) + ".ic_daycount")->scaleX(), 1.2, 1e-6);
    EXPECT_NEAR(find(c, slot(3) + ".anim_highlight")->alpha(), 1, 1e-6);
    EXPECT_NEAR(picture->scaleX(), 1.2, 1e-6);
    EXPECT_EQ(find(c, slot(4) + ".ic")->scaleX(), 1) << "only today's slot moves";
}

TEST(DailyBonusCalendar, PaysTheDaysRewardOnceWhenClosedByCollectOrCover) {
    // The expected gain in each currency. A day pays in one of them, and the 0 checks that the
    // other stays as it was.
    struct Row {
        int streak, bucks, gold;
    };
    for (const Row& row : {Row{1, 500, 0}, Row{2, 1000, 0}, Row{3, 3000, 0}, Row{4, 5000, 0}, Row{5, 0, 40}}) {
        for (bool byCover : {false, true}) {
            SCOPED_TRACE("streak " + std::to_string(row.streak) + (byCover ? " cover" : " collect"));
            TempDir dir;
            auto game = hubGame(dir.str());
            GameTestPlayer& p = *game;
            MainTimeline& m = p.main();
            // Taken before the calendar opens, so a reward paid on opening and again on closing
            // would show as double.
            const int money = m.money, gold = m.gold;
            openCalendar(p, row.streak, true);
            p.advanceMs(500);
            // One of the ten rounds closes by direct calls, so that the clean-up runs twice on the
            // same calendar.
            if (row.streak == 3 && !byCover) {
                // A clean-up call before the close pays; the close's own pays nothing more.
                holderOf(p).genericPopupContent->cleanUpPopup();
                holderOf(p).closeThisWindowFunction();
            } else if (byCover) {
                pressCover(p);
            } else {
                p.tap("root.genericPopup1.genericPopupContent.collect_btn");
            }
            EXPECT_EQ(kindOnScreen(p), "");
            EXPECT_EQ(m.money, money + row.bucks);
            EXPECT_EQ(m.gold, gold + row.gold);
            // The cleared flag is what a later showing finds; the next test checks that a calendar
            // without it pays nothing.
            EXPECT_FALSE(m._dailyBonusRewardDue);
            EXPECT_EQ(m.errorTag, "Give Daily Reward");
            // The amount and the cleared flag must reach the disk together. With the money saved
            // but the flag still set, a restart could pay the same day again.
            const platform::Value saved = savedRecord(dir);
            EXPECT_EQ(saved.get("money").toNumber(), money + row.bucks) << "saved at once";
            EXPECT_EQ(saved.get("gold").toNumber(), gold + row.gold);
            EXPECT_FALSE(saved.get("_dailyBonusRewardDue").toBoolean());
        }
    }
}

TEST(DailyBonusCalendar, ShowingItWithoutAGrantOrAgainPaysNothingMore) {
    auto game = hubGame();
    GameTestPlayer& p = *game;
    MainTimeline& m = p.main();
    // The starting point for the whole test. Day 2 pays 1000, so the totals expected below are 0,
    // 1000 and 2000 more.
    const int money = m.money;

    // Without a grant (a launch link, the developer's look): nothing paid.
    openCalendar(p, 2, false);
    p.advanceMs(2000);
    pressCover(p);
    EXPECT_EQ(m.money, money);

    // Shown again while open (its frame script runs again): one collect
    // listener, one chain, paid once.
    openCalendar(p, 2, true);
    p.advanceMs(900);
    // Comes at 900 ms, after the line has started and before the step at 1.3 s, so the first chain
    // is still unfinished when the calendar is shown again.
    holderOf(p).open();
    EXPECT_EQ(kindOnScreen(p), "dailyBonus");
    p.advanceMs(3000);
    p.tap("root.genericPopup1.genericPopupContent.collect_btn");
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_EQ(m.money, money + 1000);

    // Asked for again while open: the request waits, and its showing pays nothing.
    openCalendar(p, 2, true);
    m.genericPopup("dailyBonus", 0);
    p.advanceMs(500);
    p.tap("root.genericPopup1.genericPopupContent.collect_btn");
    // The second 1000 is for the grant made just above, which this collect uses up before the
    // waiting calendar appears.
    EXPECT_EQ(m.money, money + 2000);
    EXPECT_EQ(kindOnScreen(p), "dailyBonus");
    p.advanceMs(500);
    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_EQ(m.money, money + 2000);

    // Closed before its chain ends: no later step acts.
    openCalendar(p, 2, false);
    // At 900 ms dbAnimSequence2 and dbAnimSequence3 are both still to come. The trail is cleared
    // before the close, so an entry found later can only come from a step that was not cancelled.
    p.advanceMs(900);
    clearTrail(p);
    pressCover(p);
    p.advanceMs(3000);
    EXPECT_EQ(trail(p).find("dbAnimSequence"), std::string::npos) << trail(p);
}

TEST(DailyBonusCalendar, ClosingLeavesOtherTweensRunning) {
    auto game = hubGame();
    GameTestPlayer& p = *game;
    MainTimeline& m = p.main();
    openCalendar(p, 1, true);
    p.advanceMs(2000);
    platform::DisplayObject* bar = m.player_bar.get();
    ASSERT_TRUE(bar);
    // Started on an object outside the popup while the calendar is open, so a close that stopped
    // all tweens would leave the bar short of 0.5.
    platform::TweenMax::to(bar, 1, platform::TweenVars().alpha(0.5));
    pressCover(p);
    p.advanceMs(1200);
    EXPECT_NEAR(bar->alpha(), 0.5, 1e-6) << "the player bar's tween ends normally";
}

TEST(DailyBonusCalendar, APendingBonusAndItsGrantOutliveARestart) {
    TempDir dir;
    {
        // This game lives in a block of its own, so it is destroyed before the second one loads
        // the folder.
        auto game = hubGame(dir.str());
        MainTimeline& m = game->main();
        m._consecutiveDaysPlaying = 2;
        m._giveDailyBonus = true;
        m._dailyBonusRewardDue = true;
        m.saveGame();
    }
    auto game = hubGame(dir.str());
    GameTestPlayer& p = *game;
    MainTimeline& m = p.main();
    // openCalendar is not used here: the popup has to come from the saved fields alone.
    EXPECT_EQ(kindOnScreen(p), "dailyBonus") << "the hub shows the calendar found before the restart";
    const int money = m.money;
    p.advanceMs(500);
    p.tap("root.genericPopup1.genericPopupContent.collect_btn");
    EXPECT_EQ(m.money, money + 1000);
    EXPECT_FALSE(m._giveDailyBonus);
}

// The hub asking for the calendar and a rating prompt in one entry: the
// calendar first, the prompt once it is collected.
TEST(DailyBonusCalendar, TheHubShowsTheCalendarBeforeAnotherDuePopup) {
    auto game = hubGame();
    GameTestPlayer& p = *game;
    MainTimeline& m = p.main();
    m._consecutiveDaysPlaying = 2;
    m._giveDailyBonus = true;
    m._dailyBonusRewardDue = true;
    // Puts the progress value at the rating threshold; together with the two flags below this
    // makes the prompt due at the same entry as the calendar.
    m.dprogressArray.set(0, platform::Value(m.ratingAsk1));
    m.ratingAskLater = true;
    m.ratingAsked1 = false;
    // The game already stands at the hub, so it goes to another frame and back to make a new
    // entry, at which the due popups are asked for.
    m.gotoAndStop("weapons", "Game");
    p.advanceFrames(1);
    m.gotoAndStop("safehouse", "Game");
    ASSERT_EQ(kindOnScreen(p), "dailyBonus");
    const int money = m.money;
    p.advanceMs(500);
    p.tap("root.genericPopup1.genericPopupContent.collect_btn");
    // The prompt is given two frames to follow the close, and it must appear without another visit
    // to the hub.
    p.advanceFrames(2);
    EXPECT_EQ(m.money, money + 1000);
    EXPECT_EQ(kindOnScreen(p), "rateGame");
}
