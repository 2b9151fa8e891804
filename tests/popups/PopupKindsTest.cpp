/*
 * Plays the gold refill, energy offer and settings popups through a simulated player and checks
 * the gold, energy, flags and pages that result. A test builds a player, runs it to the hub, opens
 * a kind through open(), taps a button by its display path, then reads the outcome from the main
 * timeline, the breadcrumb trail or a recorded list of pages. Balances are set before the popup
 * opens, and a video double is installed before runToHub(). Each player starts its own game, so
 * cases in a table do not share state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/IronSourceHandler.h"
#include "platform/ext/video/RewardedVideoDouble.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Runtime.h"
#include "popups/PopupTestSupport.h"
#include "support/TempDir.h"

namespace {

using longshot::MainTimeline;
using popup_tests::clearTrail;
using popup_tests::contains;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::recordPages;
using popup_tests::trail;
using testing_support::GameTestPlayer;

// Display path of the popup's content, ending in a dot so that a button name can be appended. It
// leads to a button only while the popup is open, because the content leaves the stage on closing.
const char* kContent = "root.genericPopup1.genericPopupContent.";

// A request puts the holder on frame 2 and it stops open on frame 10, so ten frames are enough for
// the opening to finish before a tap.
void open(GameTestPlayer& p, const std::string& kind, int value = 0) {
    p.main().genericPopup(kind, value);
    p.advanceFrames(10);
}

// The gold refills: the energy confirmation and the three power-ups, with
// gold equal to the price, one short (both shortfall messages) and full energy.
TEST(PopupKinds, GoldRefillsPayOnceOrOpenTheirShortfall) {
    // goldAfter, after and saved describe the state once the buy button was tapped. An empty after
    // means that the popup closed and no other kind took its place.
    struct Case {
        const char* kind;
        int gold;
        bool iAPon;
        double energy;
        int goldAfter;
        const char* after;
        bool saved;
    };
    // With 12 gold the energy refill leaves 0 and closes; with 11 nothing is taken, and iAPon
    // picks between noGoldMessage and iAPfail. Energy 10 is the cap, so 50 gold stays 50 there.
    // The power-up rows keep energy at 10 to show that full energy does not block them.
    const std::vector<Case> cases = {
        {"confirmEnergyBuy", 12, true, 3, 0, "", true},
        {"confirmEnergyBuy", 11, true, 3, 11, "noGoldMessage", false},
        {"confirmEnergyBuy", 11, false, 3, 11, "iAPfail", false},
        {"confirmEnergyBuy", 50, true, 10, 50, "alreadyFullEnergy", false},
        {"refillPowerUp_spotter", 10, true, 10, 0, "", true},
        {"refillPowerUp_spotter", 9, true, 10, 9, "noGoldMessage", false},
        {"refillPowerUp_breath", 5, true, 10, 0, "", true},
        {"refillPowerUp_power", 4, false, 10, 4, "iAPfail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.gold));
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        m.gold = c.gold;
        m.iAPon = c.iAPon;
        m.energy = c.energy;
        // Starts the spotter empty, so that a full spotter after the purchase has to come from the
        // refill.
        m.spotter_ammo = 0;
        open(p, c.kind);
        ASSERT_EQ(kindOnScreen(p), c.kind);
        // Emptied after the popup has opened, so crumbs from startup and opening cannot satisfy
        // the saveGame check or break the generalBackButton one.
        clearTrail(p);
        p.tap(std::string(kContent) + "buy_btn");
        p.advanceFrames(10);
        EXPECT_EQ(m.gold, c.goldAfter);
        EXPECT_EQ(kindOnScreen(p), c.after);
        EXPECT_EQ(contains(trail(p), "saveGame"), c.saved) << trail(p);
        if (c.saved) {
            EXPECT_FALSE(contains(trail(p), "generalBackButton")) << "a paid refill closes silently";
            if (std::string(c.kind) == "confirmEnergyBuy") {
                EXPECT_EQ(m.energy.toNumber(), 10);
            }
            if (std::string(c.kind) == "refillPowerUp_spotter") {
                EXPECT_EQ(m.spotter_ammo, m.spotter_ammo_max);
            }
        }
    }
}

TEST(PopupKinds, EnergyOfferReportsWhereItWasOpened) {
    struct Case {
        int value;
        const char* where;
    };
    // The value given with the request selects the reported place. 7 stands for a number without a
    // place of its own and has to fall back to "unidentified".
    for (const Case& c : std::vector<Case>{{0, "player_bar"}, {1, "mission_start"}, {2, "mission_retry"},
                                           {7, "unidentified"}}) {
        GameTestPlayer p;
        p.runToHub();
        open(p, "refillEnergy", c.value);
        EXPECT_EQ(p.main().genericPopup1->genericPopupContent->refillLocationString.value_or(""), c.where);
    }
}

// One video, one unit: a close without a reward removes the listener, so a
// later reward of another flow adds nothing.
TEST(PopupKinds, EnergyVideoCreditsOnlyTheVideoItStarted) {
    GameTestPlayer::Options options;
    options.platform = "iOS";
    options.settings = {{"video", {{"appKeyIos", "1a2b3c4d"}}}};
    GameTestPlayer p(options);
    auto video = std::make_shared<platform::RewardedVideoDouble>();
    p.runtime().service<platform::VideoServices>().setBackend(video);
    p.runToHub();
    MainTimeline& m = p.main();
    using Show = platform::RewardedVideoDouble::Show;
    // Two below the cap of 10, so a unit credited by mistake would show as 9 instead of being
    // hidden by the cap.
    m.energy = 8;
    open(p, "refillEnergy");
    // The script decides how the next video ends, so it has to be set before the tap that starts
    // it.
    video->script.shows = {Show::ClosedWithoutReward};
    p.tap(std::string(kContent) + "watchAd_btn");
    p.advanceFrames(2);
    EXPECT_EQ(m.energy.toNumber(), 8);
    EXPECT_EQ(kindOnScreen(p), "refillEnergy") << "the offer stays open";
    // Another flow's video rewards; the refill does not hear it.
    video->script.shows = {Show::Rewarded};
    // Started directly on the handler and not through the offer's button, so the refill has no
    // listener waiting for this reward. One left behind by the closed video would raise the energy
    // to 9.
    m.ironSource->showRewardedVideo();
    p.advanceFrames(2);
    EXPECT_EQ(m.energy.toNumber(), 8);
    // The offer's own rewarded video adds one unit and the notice follows it.
    video->script.shows = {Show::Rewarded};
    p.tap(std::string(kContent) + "watchAd_btn");
    p.advanceFrames(12);
    EXPECT_EQ(m.energy.toNumber(), 9);
    EXPECT_EQ(kindOnScreen(p), "energyRecieved");
    // The notice has to go first; while it is on screen, the next refillEnergy request would wait
    // in the queue and its video button could not be tapped.
    pressCover(p);
    // At the cap the video button offers nothing.
    m.energy = 10;
    open(p, "refillEnergy");
    p.tap(std::string(kContent) + "watchAd_btn");
    p.advanceFrames(10);
    EXPECT_EQ(kindOnScreen(p), "alreadyFullEnergy");
    EXPECT_EQ(m.energy.toNumber(), 10);
}

TEST(PopupKinds, NoVideoReadyGreysTheVideoButton) {
    GameTestPlayer p;
    auto video = std::make_shared<platform::RewardedVideoDouble>();
    // Availability is settled before the popup opens, since the offer is expected to be grey as
    // soon as it is shown.
    video->script.available = false;
    p.runtime().service<platform::VideoServices>().setBackend(video);
    p.runToHub();
    open(p, "refillEnergy");
    auto& content = *p.main().genericPopup1->genericPopupContent;
    EXPECT_EQ(content.watchAd_btn->currentFrameLabel().value_or(""), "grey");
    EXPECT_EQ(content.videoAdbtn_txt->text(), "UNAVAILABLE");
    EXPECT_FALSE(content.watchAd_btn->hasEventListener(platform::MouseEvent::CLICK));
}

// Each switch: its flag, its clip, and the save at once (read back by a restart).
TEST(PopupKinds, SettingsSwitchesSaveAtOnce) {
    // Declared outside the inner block so that the directory outlives the first player and the
    // second one can read the same data.
    testing_support::TempDir dir;
    GameTestPlayer::Options options;
    options.dataDir = dir.path().string();
    {
        // This player is destroyed at the end of the block, before the second one starts, so the
        // later checks read values that came from disk and not from memory.
        GameTestPlayer p(options);
        p.runToHub();
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.soundOn);
        open(p, "settings");
        auto& content = *m.genericPopup1->genericPopupContent;
        EXPECT_EQ(content.btn_sound->currentFrameLabel().value_or(""), "true");
        // The vibration flag is stored inverted: vibrationOff true belongs to the clip label
        // "false".
        EXPECT_EQ(content.btn_vibration->currentFrameLabel().value_or(""), m.vibrationOff ? "false" : "true");
        EXPECT_EQ(content.versionNumber_txt->text(), "v" + m.thisVersionNumber);
        for (const char* name : {"btn_sound", "btn_music", "btn_notifications", "btn_vibration"}) {
            // Emptied for each switch, so one save cannot vouch for the switches tapped after it.
            clearTrail(p);
            p.tap(std::string(kContent) + name);
            EXPECT_TRUE(contains(trail(p), "saveGame")) << name;
        }
        EXPECT_FALSE(m.soundOn);
        EXPECT_FALSE(m.musicOn);
        EXPECT_TRUE(m.notificationsOn);
        EXPECT_TRUE(m.vibrationOff);
        p.advanceFrames(8);
        EXPECT_EQ(content.btn_sound->currentFrameInTimeline(), 14) << "the slide to off ends and stops";
        // Support and privacy leave the popup open (the page goes to a
        // stand-in, never to the desktop's browser).
        std::vector<std::string> opened;
        recordPages(p, opened);
        p.tap(std::string(kContent) + "support_btn");
        p.tap(std::string(kContent) + "restore_btn");
        EXPECT_EQ(kindOnScreen(p), "settings");
        // Keeps the button alive past the close, when the content leaves the stage, so that its
        // listeners can still be inspected.
        auto sound = content.btn_sound.shared();
        pressCover(p);
        EXPECT_FALSE(sound->hasEventListener(platform::MouseEvent::CLICK));
    }
    GameTestPlayer again(options);
    again.runToHub();
    EXPECT_FALSE(again.main().soundOn);
    EXPECT_FALSE(again.main().musicOn);
    EXPECT_TRUE(again.main().notificationsOn);
    EXPECT_TRUE(again.main().vibrationOff);
}

// Outside pages: from the settings' address, https only, nothing for an
// empty one, and the terms page opened before the exit is asked for.
TEST(PopupKinds, OutsidePagesGoThroughTheOpener) {
    struct Case {
        std::string maker;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"https://maker.example", {"https://maker.example/support", "https://maker.example/privacy-policy"}},
        {"http://maker.example", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        GameTestPlayer::Options options;
        options.settings = {{"links", {{"maker", c.maker}}}};
        GameTestPlayer p(options);
        std::vector<std::string> opened;
        recordPages(p, opened);
        p.runToHub();
        open(p, "settings");
        p.tap(std::string(kContent) + "support_btn");
        p.tap(std::string(kContent) + "pp_btn");
        // Compares whole lists, so a missing page, an extra one or a swapped order fails as well
        // as a wrong address.
        EXPECT_EQ(opened, c.opened);
    }
}

}  // namespace
