// The one-second clock and the time-away compensation.
#include <gtest/gtest.h>

#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/TimerEvent.h"
#include "platform/player/Create.h"
#include "platform/player/Random.h"
#include "platform/time/Timer.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

// The game at the hub with its clock stopped: the tests tick it themselves.
struct ClockRig {
    GameTestPlayer player;
    // The timer is stopped only once the hub is reached, so from here on the counters move through
    // tick() or through a timer the test starts again.
    ClockRig() {
        player.runToHub();
        main().myTimer->stop();
    }
    MainTimeline& main() { return player.main(); }
    void tick(int times = 1) {
        // TimeCounter is called directly with one reused event, so ticks cost no virtual time and
        // the running timer plays no part in them.
        platform::TimerEvent event(platform::TimerEvent::TIMER);
        for (int i = 0; i < times; ++i) main().TimeCounter(event);
    }
    // A saved game left `seconds` ago.
    void away(double seconds) {
        // Without this flag allAwayCompensations() changes nothing. The absence is the difference
        // of the two stamps: away(700) saves at 1700000000 and returns at 1700000700.
        main().gameSaved = true;
        main().savedTimeStamp = 1700000000;
        main().serverTimeStamp = 1700000000 + seconds;
        main().allAwayCompensations();
    }
};

TEST(GameClock, StartedClockTicksEverySecond) {
    ClockRig rig;
    auto& m = rig.main();
    m.myTimer->reset();
    m.serverTimeStamp = 1700000000;
    m.energyCurrentTime = 300;
    m.specialOfferCurrentTime = 50;
    m.hostageMissionActive = true;
    m.hostageCurrentTime = 40;
    m.iap_campaign_currentTime = 20;
    m.downloadGameValuesTime = 7;
    // Progress 0 together with the active mission keeps a tick from spawning a new mission, which
    // would overwrite the hostage countdown of 40.
    m.totalProgress = 0;

    m.startTimers();
    // 980 ms stops just short of the first tick and the next 40 ms carry the clock past it, to
    // 1020 ms. The later 2000 ms end at 3020 ms, so three ticks in all.
    rig.player.advanceMs(980);
    EXPECT_EQ(m.serverTimeStamp, 1700000000);
    rig.player.advanceMs(40);
    EXPECT_EQ(m.serverTimeStamp, 1700000001);
    EXPECT_EQ(m.energyCurrentTime, 299);
    EXPECT_EQ(m.specialOfferCurrentTime, 49);
    EXPECT_EQ(m.hostageCurrentTime, 39);
    EXPECT_EQ(m.iap_campaign_currentTime, 19);
    // This counter runs upwards, from 7 to 8, while the four before it are countdowns.
    EXPECT_EQ(m.downloadGameValuesTime, 8);
    rig.player.advanceMs(2000);
    EXPECT_EQ(m.serverTimeStamp, 1700000003);
}

// A tick lowers the countdown first and refills when it gets to zero or below: from 2 it goes to 1
// and energy stays 5, from 1 or from 0 one unit is added and the countdown starts again at 600.
// The test sets no refill period, so 600 is the one the game holds at the hub.
TEST(GameClock, EnergyRefillsOneUnitPerPeriod) {
    ClockRig rig;
    auto& m = rig.main();
    struct Case {
        double energy, max;
        int countdown;
        bool supporter;
        double energyAfter;
        int countdownAfter;
    };
    const std::vector<Case> cases = {
        {5, 10, 2, false, 5, 1},    {5, 10, 1, false, 6, 600},    {0, 10, 0, false, 1, 600},
        {10, 10, 1, false, 10, 600},  // full: the countdown restarts without adding
        {15, 10, 1, false, 15, 600},  // above the cap: never lowered
        {3, 10, 300, true, 10, 299},  // a supporter is always full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << "/" << c.max << " at " << c.countdown);
        m.energy = c.energy;
        m.energyMax = c.max;
        m.energyCurrentTime = c.countdown;
        m.supporter = c.supporter;
        m.energyTimeCount();
        EXPECT_EQ(m.energy.toNumber(), c.energyAfter);
        EXPECT_EQ(m.energyCurrentTime, c.countdownAfter);
    }
}

// The flag remembers that the fall to zero has been dealt with: a tick with energy above zero
// clears it, a tick at zero sets it, and it stays set through further ticks at zero.
TEST(GameClock, DepletionIsReportedOncePerFallToZero) {
    ClockRig rig;
    auto& m = rig.main();
    // A supporter's energy is put back to the maximum by the tick, so it would not stay at zero.
    m.supporter = false;
    m.energyMax = 10;
    // Far enough from zero that the four ticks below, which end at 296, refill nothing. A refill
    // would lift energy off zero and disturb the flag.
    m.energyCurrentTime = 300;
    // Starting empty reports nothing: the flag starts set.
    m.runOutOfEnergy = true;
    m.energy = 0;
    m.energyTimeCount();
    EXPECT_TRUE(m.runOutOfEnergy);
    m.energy = 1;
    m.energyTimeCount();
    EXPECT_FALSE(m.runOutOfEnergy);
    m.energy = 0;
    m.energyTimeCount();
    EXPECT_TRUE(m.runOutOfEnergy);
    m.energyTimeCount();
    EXPECT_TRUE(m.runOutOfEnergy);
}

TEST(GameClock, SpecialOfferOneCountsDownToMinusOne) {
    ClockRig rig;
    auto& m = rig.main();
    struct Case {
        int before, after, hours, minutes, seconds;
    };
    // The split is taken from the lowered value: 3661 is 1 x 3600 + 1 x 60 + 1. Going from 0 to -1
    // still writes it, which leaves -1 in the seconds, and only a counter already below zero skips
    // it. Whatever negative value the counter had, one tick brings it back to -1.
    const std::vector<Case> cases = {
        {3662, 3661, 1, 1, 1}, {1, 0, 0, 0, 0}, {0, -1, 0, 0, -1},
        {-1, -1, 7, 7, 7},  // resting: the split is left alone
        {-500, -1, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        m.specialOfferCurrentTime = c.before;
        // Sevens mark the split as untouched: no case that writes it gives a 7.
        m.specialOffer_hoursLeft = m.specialOffer_minLeft = m.specialOffer_secondsLeft = 7;
        m.specialOfferTimeCount();
        EXPECT_EQ(m.specialOfferCurrentTime, c.after);
        EXPECT_EQ(m.specialOffer_hoursLeft, c.hours);
        EXPECT_EQ(m.specialOffer_minLeft, c.minutes);
        EXPECT_EQ(m.specialOffer_secondsLeft, c.seconds);
    }
}

TEST(GameClock, SpecialOfferTwoEndsAndThenAlternates) {
    ClockRig rig;
    auto& m = rig.main();
    // While the offer is inactive its tick leaves the countdown alone, so 5 stays 5.
    m.specialOffer2Active = false;
    m.specialOffer2CurrentTime = 5;
    m.specialOffer2TimeCount();
    EXPECT_EQ(m.specialOffer2CurrentTime, 5);

    m.specialOffer2Active = true;
    m.specialOffer2CurrentTime = 1;
    m.specialOffer2Ended = false;
    struct Step {
        int time, seconds;
        bool ended;
    };
    // From 1 the counter passes 0 and reaches -1 with the offer not yet ended. The next tick finds
    // -1, puts the counter back to 0 and sets the ended flag, without rewriting the split, so the
    // seconds keep their -1. After that the counter swings between -1 and 0 and the flag stays
    // set.
    const std::vector<Step> steps = {{0, 0, false}, {-1, -1, false}, {0, -1, true}, {-1, -1, true}, {0, -1, true}};
    // Nothing is reset between the steps: each continues from the state the one before it left.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        m.specialOffer2TimeCount();
        EXPECT_EQ(m.specialOffer2CurrentTime, steps[i].time);
        EXPECT_EQ(m.specialOffer2_hoursLeft, 0);
        EXPECT_EQ(m.specialOffer2_minLeft, 0);
        EXPECT_EQ(m.specialOffer2_secondsLeft, steps[i].seconds);
        EXPECT_EQ(m.specialOffer2Ended, steps[i].ended);
    }
}

TEST(GameClock, HostageMissionSpawnsOnTheDrawAndIsWithdrawnAfter299Ticks) {
    ClockRig rig;
    auto& m = rig.main();
    // The countdown a newly spawned mission receives.
    m.hostageTimeInterval = 300;
    // Looks ahead at the next two random numbers on a copy, so the game's own generator does not
    // advance. The order matters: the first number decides the spawn, as 0 to 999, and the second
    // picks the mission, as 1 or 2.
    const auto nextDraws = [&] {
        platform::Random copy = rig.player.runtime().random();
        const int spawn = int(copy.next() * 1000);
        const int id = int(copy.next() * 2 + 1);
        return std::pair{spawn, id};
    };
    struct Case {
        const char* what;
        int progress;
        bool active;
        int chanceOffset;  // added to the coming draw
        bool spawns;
    };
    const std::vector<Case> cases = {
        {"draw hits", 4, false, 0, true},
        {"draw misses", 4, false, 1, false},
        {"too early in the story", 3, false, 0, false},
        {"one on offer already", 4, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.totalProgress = c.progress;
        m.hostageMissionActive = c.active;
        // 50 and 0 are marks for "no spawn": a spawn replaces them with the interval of 300 and an
        // id of 1 or 2.
        m.hostageCurrentTime = 50;
        m.hostageMissionID = 0;
        // The chance must equal the draw exactly. With an offset of 1 the draw is below the chance
        // and still misses. The draw is looked up anew in each case, as an earlier call may have
        // moved the generator.
        m.hostageSpawnChance = nextDraws().first + c.chanceOffset;
        m.spawnHostageMission();
        EXPECT_EQ(m.hostageCurrentTime, c.spawns ? 300 : 50);
        EXPECT_EQ(m.hostageMissionID != 0, c.spawns);
    }
    // Both values lie just outside the draws of 0 to 999, so they can never be hit. The active
    // flag is cleared first because a mission on offer would block the spawn by itself.
    for (const int chance : {-1, 1000}) {
        m.hostageMissionActive = false;
        m.hostageSpawnChance = chance;
        for (int i = 0; i < 2000; ++i) m.spawnHostageMission();
        EXPECT_FALSE(m.hostageMissionActive) << chance;
    }

    // Spawned by a tick: 299 after it, withdrawn by the 299th tick after that.
    m.totalProgress = 4;
    // The loop above may leave a mission active in other circumstances; the spawn below needs none
    // on offer and a progress of at least 4.
    m.hostageMissionActive = false;
    const auto [spawn, id] = nextDraws();
    m.hostageSpawnChance = spawn;
    // Within one tick the spawn comes before the countdown, so the new mission's 300 is already
    // 299 when the tick returns.
    rig.tick();
    EXPECT_TRUE(m.hostageMissionActive);
    EXPECT_EQ(m.hostageMissionID, id);
    EXPECT_EQ(m.hostageCurrentTime, 299);
    // A chance that is never drawn keeps the ticks below from spawning another mission once this
    // one is gone.
    m.hostageSpawnChance = -1;
    // 299 less 298 leaves 1 with the mission still on offer. The next tick reaches 0 and withdraws
    // it at once.
    rig.tick(298);
    EXPECT_TRUE(m.hostageMissionActive);
    EXPECT_EQ(m.hostageCurrentTime, 1);
    rig.tick();
    EXPECT_FALSE(m.hostageMissionActive);
    EXPECT_EQ(m.hostageCurrentTime, 0);

    m.addHostage();
    m.clearHostage();
    EXPECT_FALSE(m.hostageMissionActive);
    EXPECT_EQ(m.hostageCurrentTime, 0);
}

// The campaign outlasts its countdown by one call: reaching 0 leaves it active, and the call that
// finds 0 ends it. A hostage mission, by contrast, goes on the tick that reaches 0.
TEST(GameClock, CampaignCountsDownAndEnds) {
    ClockRig rig;
    auto& m = rig.main();
    m.iap_campaign_active = true;
    m.iap_campaign_currentTime = 1;
    m.iapCampaignTimeCount();
    EXPECT_EQ(m.iap_campaign_currentTime, 0);
    EXPECT_TRUE(m.iap_campaign_active);
    m.iapCampaignTimeCount();
    EXPECT_FALSE(m.iap_campaign_active);
}

// ---- time away ------------------------------------------------------------------

TEST(TimeAway, EnergyGainedWhileAwayMatchesTheTicks) {
    ClockRig rig;
    auto& m = rig.main();
    struct Case {
        int countdown;
        double away, energy, energyAfter;
        int countdownAfter;
    };
    // The first unit falls due after the countdown, the others one period apart: 700 s is 100 +
    // 600, so two units and a fresh 600. After 100000 s, 99900 s remain past the first unit, 300 s
    // into a period, so the countdown is 300 and energy stops at the cap of 10. An absence equal
    // to the countdown is special: it leaves 0 and a unit still owed.
    const std::vector<Case> cases = {
        {100, 700, 3, 5, 600},  {100, 701, 3, 5, 599},     {100, 99, 3, 3, 1},
        {100, 100, 3, 3, 0},    {100, 1300, 0, 3, 600},    {100, 100000, 3, 10, 300},
        {600, 0, 15, 10, 600},  // above the cap: capped even with no time away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countdown << " and " << c.away << " s away");
        m.supporter = false;
        m.energy = c.energy;
        m.energyMax = 10;
        m.secondsPerEnergyBarToRefill = 600;
        m.energyCurrentTime = c.countdown;
        rig.away(c.away);
        EXPECT_EQ(m.energy.toNumber(), c.energyAfter);
        EXPECT_EQ(m.energyCurrentTime, c.countdownAfter);
    }
    // Countdown left at 0: the next tick gives the unit and restarts.
    m.energy = 3;
    m.energyCurrentTime = 100;
    rig.away(100);
    m.energyTimeCount();
    EXPECT_EQ(m.energy.toNumber(), 4);
    EXPECT_EQ(m.energyCurrentTime, 600);
}

TEST(TimeAway, CountersShortenedAndBackToRestByTheNextTick) {
    ClockRig rig;
    auto& m = rig.main();
    m.specialOffer2Active = false;
    struct Case {
        double away;
        int hostage;
        bool activeAfterComp;
        bool activeAfterTick;
    };
    // The compensation withdraws a mission only when its countdown falls below zero: 200 becomes
    // -100 and goes at once, while 300 becomes 0 and stays until the next tick. 301 becomes 1 and
    // ends on that tick too; 400 becomes 100 and survives it.
    const std::vector<Case> cases = {
        {300, 200, false, false}, {300, 301, true, false}, {300, 300, true, false}, {300, 400, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostage);
        m.specialOfferCurrentTime = 100;
        m.specialOffer2CurrentTime = 1000;
        m.hostageMissionActive = true;
        m.hostageCurrentTime = c.hostage;
        m.downloadGameValuesTime = 86000;
        // Keeps the tick below from spawning a new mission, which would make a withdrawn one look
        // active again.
        m.totalProgress = 0;
        rig.away(c.away);
        EXPECT_EQ(m.timeAway, 300);
        EXPECT_EQ(m.specialOfferCurrentTime, -200);
        EXPECT_EQ(m.specialOffer2CurrentTime, 700);  // whether or not offer 2 runs
        EXPECT_EQ(m.hostageCurrentTime, c.hostage - 300);
        EXPECT_EQ(m.hostageMissionActive, c.activeAfterComp);
        EXPECT_EQ(m.downloadGameValuesTime, 86300);

        rig.tick();
        EXPECT_EQ(m.specialOfferCurrentTime, -1);
        EXPECT_EQ(m.hostageMissionActive, c.activeAfterTick);
    }
}

TEST(TimeAway, NothingWithoutASavedGame) {
    ClockRig rig;
    auto& m = rig.main();
    m.gameSaved = false;
    m.timeAway = 0;
    // Above the cap on purpose: with a saved game even an absence of 0 s would lower it to 10, so
    // an unchanged 15 shows that the whole compensation was skipped.
    m.energy = 15;
    m.energyMax = 10;
    m.energyCurrentTime = 100;
    m.specialOfferCurrentTime = 100;
    m.savedTimeStamp = 1700000000;
    m.serverTimeStamp = 1700005000;
    m.allAwayCompensations();
    EXPECT_EQ(m.timeAway, 0);
    EXPECT_EQ(m.energy.toNumber(), 15);
    EXPECT_EQ(m.energyCurrentTime, 100);
    EXPECT_EQ(m.specialOfferCurrentTime, 100);
}

TEST(TimeAway, TimeBeforeTheSaveCountsAsNone) {
    ClockRig rig;
    auto& m = rig.main();
    // 2^32 - 1000 seconds ahead: in 32-bit arithmetic that wrapped round to 1000 seconds away.
    for (const double saved : {1700000500.0, longshot::NaN, 1700000000.0 + 4294967296.0 - 1000, 1e300}) {
        SCOPED_TRACE(saved);
        m.gameSaved = true;
        m.savedTimeStamp = saved;
        m.serverTimeStamp = 1700000000;
        m.energy = 15;
        m.energyMax = 10;
        m.energyCurrentTime = 100;
        m.specialOfferCurrentTime = 100;
        m.downloadGameValuesTime = 5;
        m.allAwayCompensations();
        EXPECT_EQ(m.timeAway, 0);
        // The drop from 15 to 10 shows that the compensation did run, with an absence of zero, and
        // was not skipped as it is without a saved game.
        EXPECT_EQ(m.energy.toNumber(), 10);
        EXPECT_EQ(m.energyCurrentTime, 100);
        EXPECT_EQ(m.specialOfferCurrentTime, 100);
        EXPECT_EQ(m.downloadGameValuesTime, 5);
    }
}

TEST(TimeAway, AnAbsenceBeyondTheIntRangeSaturates) {
    ClockRig rig;
    auto& m = rig.main();
    // The second value is -2^34, so the absence is 17179869184 + 1700000000 seconds, which a
    // double holds exactly but an int cannot.
    for (const double saved : {-1e300, -4294967296.0 * 4}) {
        SCOPED_TRACE(saved);
        m.gameSaved = true;
        m.savedTimeStamp = saved;
        m.serverTimeStamp = 1700000000;
        m.energy = 2;
        m.energyMax = 10;
        m.energyCurrentTime = 100;
        // Starting below zero makes the subtraction pass the lower end: -5 - 2147483647 is four
        // below the smallest int. The 5 in the download counter passes the upper end in the same
        // way.
        m.specialOfferCurrentTime = -5;
        m.hostageCurrentTime = -5;
        m.downloadGameValuesTime = 5;
        m.allAwayCompensations();
        EXPECT_EQ(m.timeAway, 2147483647);
        EXPECT_EQ(m.energy.toNumber(), 10);
        EXPECT_GT(m.energyCurrentTime, 0);
        // Counters stop at the ends of the int range instead of wrapping round to the other end.
        EXPECT_EQ(m.specialOfferCurrentTime, -2147483647 - 1);
        EXPECT_EQ(m.hostageCurrentTime, -2147483647 - 1);
        EXPECT_EQ(m.downloadGameValuesTime, 2147483647);
    }
}

TEST(TimeAway, PlayerBarOnScreenLosesItsEnergyText) {
    ClockRig rig;
    auto& m = rig.main();
    // Builds the nesting by name: the bar holds energy_bar, which holds energy_txt.
    auto bar = platform::create<platform::MovieClip>();
    auto energyBar = platform::create<platform::MovieClip>();
    energyBar->setName("energy_bar");
    auto text = platform::create<platform::TextField>();
    text->setName("energy_txt");
    energyBar->addChild(text);
    bar->addChild(energyBar);
    m.player_bar = bar;
    // Empty, so the one frame of this stand-in bar is the frame to show.
    m.energy = 0;
    m.energyMax = 10;

    for (const bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen);
        // Text and playback are set again in each round, so a bar off screen can be seen to keep
        // both, and one on screen to lose them.
        text->setText("3");
        energyBar->play();
        m.playerBarOnScreen = onScreen;
        // An absence of zero seconds is enough: the redraw of the bar does not depend on any
        // energy gained.
        rig.away(0);
        EXPECT_EQ(text->text(), onScreen ? "" : "3");
        EXPECT_EQ(energyBar->isPlaying(), !onScreen);
        EXPECT_EQ(energyBar->currentFrame(), 1);
    }
}

}  // namespace
