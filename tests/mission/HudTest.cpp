/*
 * Checks the mission's on-screen display by setting fields on the main timeline, calling the
 * routine that draws from them and reading the clips back. setUI is the main route: it fills the
 * ammunition and reticle texts, picks frames by number or label for the health bar, reticle and
 * objective card, and hides what a mission does not use. It does not show those clips again, so
 * the order of set, show and call matters when a clip was hidden earlier. The side masks and the
 * title card have their own entry points and are tested apart from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "mission/hud/holder_preloaderScreen_391.h"
#include "mission/hud/ui_missionObjective_370.h"
#include "platform/display/TextField.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::MovieClip;
using platform::TextField;
using platform::Value;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

MovieClip& reticle(MainTimeline& m) { return m.reticle_holder->child<MovieClip>("reticle_mc"); }
// These texts are found by name inside the reticle clip and not through a field of the timeline,
// so renaming a clip in the artwork breaks the lookup at run time and not at compile time.
std::string reticleText(MainTimeline& m, const char* name) { return reticle(m).child<TextField>(name).text(); }
bool reticleShows(MainTimeline& m, const char* name) { return reticle(m).child(name).visible(); }

}  // namespace

TEST(Hud, SetUIDrawsTheReadoutsHealthAndButtons) {
    struct Case {
        const char* name;
        double magSize;
        int health;
        int distance, wind;
        bool powerUps;
        const char* ammo;
        int healthFrame;  // 0: hidden
        const char* distanceTxt;
        const char* windTxt;
    };
    // The cases cover distance and wind each present and absent, and health zero and above. Health
    // 10 is expected on bar frame 11 and health 1 on frame 2, while health 0 hides the bar, so the
    // column is health + 1 except for that case. The magazine size is a double but must print
    // without a decimal part.
    const std::vector<Case> cases = {
        {"plain mission", 8, 0, 120, 35, true, "8/8", 0, "120", "35W"},
        {"guard scene", 5, 10, 80, -40, false, "5/5", 11, "80", "-40W"},
        {"no distance", 10, 1, 0, 15, true, "10/10", 2, "", "15W"},
        {"no wind", 8, 0, 60, 0, true, "8/8", 0, "60", ""},
        {"neither", 8, 0, 0, 0, false, "8/8", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        m.wpn_magSize = c.magSize;
        m.health = c.health;
        m.distanceNumberForScope = c.distance;
        // The sign is kept in the text, so -40 reads "-40W", and 0 is treated as no wind: an empty
        // text and a hidden board.
        m.windScopeNumber = c.wind;
        m.powerUpsON = c.powerUps;
        m.missionObjectiveInfoID = "bar_mission";
        m.scopeID = "The Professional";
        // setUI only hides; the mission start's own call may have hidden these.
        for (MovieClip* clip : {m.healthbar_mc.get(), m.btn_powerup_spotter.get(), m.btn_powerup_breath.get(),
                                m.btn_powerup_power.get()})
            clip->setVisible(true);

        m.setUI();
        EXPECT_EQ(m.ammo_txt->text(), c.ammo);
        // The scope's id is also the label of its reticle frame, so setUI selects the picture by
        // name.
        EXPECT_EQ(reticle(m).currentFrameLabel().value_or(""), "The Professional");
        EXPECT_FALSE(m.reload_btn->visible());
        EXPECT_EQ(m.healthbar_mc->visible(), c.healthFrame != 0);
        if (c.healthFrame) {
            EXPECT_EQ(m.healthbar_mc->currentFrame(), c.healthFrame);
        }
        // The objective's id works in the same way as a frame label on the card.
        EXPECT_EQ(m.ui_missionObjective->currentFrameLabel().value_or(""), "bar_mission");
        EXPECT_EQ(reticleText(m, "distance_txt"), c.distanceTxt);
        EXPECT_EQ(reticleShows(m, "distance_board"), c.distance != 0);
        if (c.distance == 0) {
            EXPECT_EQ(reticleText(m, "distance_infotxt"), "");
        }
        EXPECT_EQ(reticleText(m, "wind_txt"), c.windTxt);
        EXPECT_EQ(reticleShows(m, "wind_board"), c.wind != 0);
        for (MovieClip* btn : {m.btn_powerup_spotter.get(), m.btn_powerup_breath.get(), m.btn_powerup_power.get()})
            EXPECT_EQ(btn->visible(), c.powerUps);
    }
}

TEST(Hud, EveryObjectiveIdHasItsFrame) {
    // An id with no matching label would leave the card showing the wrong briefing, so the label
    // is read back after every jump. A new mission needs its id both on the card and in this list.
    const std::vector<std::string> ids = {
        "generic", "hostage_mission", "bar_mission", "artstudio_mission", "jetpack_mission", "office_mission",
        "battingCage_mission", "eatingContest_mission", "garbageTruck_mission", "bbq_mission", "movieset_mission",
        "metalConcert_mission", "restaurant_mission", "wreckingBall_mission", "billboard_mission",
        "swimjump_mission", "tivoli_mission", "graffiti_mission", "airfield_mission", "taichi_mission",
        "circularSaw_mission", "golfCourse_mission", "guardHeli_mission", "windTurbine_mission",
        "spydrone1_mission", "lawnmowing_mission", "balcony_mission", "indostrySilo_mission", "tightrope_mission",
        "gamerStreaming_mission", "spydrone2_mission", "junkyard_mission", "partyBoat_mission",
        "carSalesman_mission", "model_mission", "thot_mission", "lighthouse_mission", "shipyard_mission"};
    // One game serves for all ids, since each gotoAndStop replaces the frame chosen before it.
    GameTestPlayer p;
    enterMission(p);
    MovieClip& card = *p.main().ui_missionObjective;
    for (const std::string& id : ids) {
        card.gotoAndStop(id);
        EXPECT_EQ(card.currentFrameLabel().value_or(""), id);
    }
    card.gotoAndStop(1);
    // Three frames are enough for a card that was still playing to leave frame 1.
    p.advanceFrames(3);
    EXPECT_EQ(card.currentFrame(), 1) << "the card idles on frame 1";

    p.main().missionObjectiveInfoID = "";
    p.main().setUI();
    EXPECT_EQ(card.currentFrame(), 1) << "no objective named: the card stays idle";
}

TEST(Hud, GenericObjectiveDressesThePortrait) {
    struct Case {
        const char* hat;
        const char* face;
    };
    for (const Case& c : std::vector<Case>{{"none", "default"}, {"tophat", "hans"}, {"hotdog", "whiteBeard"}}) {
        SCOPED_TRACE(std::string(c.hat) + "/" + c.face);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        // The looks must be in place before setUI, because the card is dressed during that call:
        // the hat and face are checked below without a frame passing in between.
        m.target_looksIDObject = Value::object({{"hat", c.hat}, {"face", c.face}});
        m.missionObjectiveInfoID = "generic";
        m.setUI();
        // The cast to a reference throws if the card is of another type, so the test fails here
        // and not on a bad pointer later.
        auto& card = dynamic_cast<longshot::ui_missionObjective_370&>(*m.ui_missionObjective);
        EXPECT_EQ(card.hat->currentFrameLabel().value_or(""), c.hat);
        EXPECT_EQ(card.face->currentFrameLabel().value_or(""), c.face);
        EXPECT_EQ(card.i, card.hat->totalFrames());
        EXPECT_EQ(card.i2, card.face->totalFrames());
        // Two more frames show that hat and face are stopped on their labels and not merely
        // passing through them.
        p.advanceFrames(2);
        EXPECT_EQ(card.hat->currentFrameLabel().value_or(""), c.hat) << "the looks hold";
    }
}

TEST(Hud, NotchedIPhonesHideTheSideMasks) {
    for (const char* device : {"iPhoneX", "iPhone8", "*"}) {
        SCOPED_TRACE(device);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        // Set by hand after the mission has started, so the adjustment is called again to act on
        // it. The masks begin visible in each case because every device gets a new game.
        m.device = device;
        m.missionScene_iPhoneX_adjusment();
        // Only this exact name hides the side masks; another phone and the "*" entry keep them.
        // The top mask stays for every device.
        const bool shown = std::string(device) != "iPhoneX";
        EXPECT_EQ(m.getChildByName("blackSquare_left")->visible(), shown);
        EXPECT_EQ(m.getChildByName("blackSquare_right")->visible(), shown);
        EXPECT_TRUE(m.getChildByName("blackSquare_top")->visible());
    }
}

TEST(Hud, TitleCardShowsTheTitleOnceThenHides) {
    GameTestPlayer p;
    enterMission(p, "Last Orders");
    MainTimeline& m = p.main();
    auto& card = dynamic_cast<longshot::holder_preloaderScreen_391&>(*m.screen_preloader);
    // The background is picked at random, so the test checks the range, 1 to the number of frames
    // with both ends included, and that the frame on show is the one picked.
    const int backgrounds = card.preloader_bg_holder->totalFrames();
    EXPECT_GE(card.randomFrameNr, 1);
    EXPECT_LE(card.randomFrameNr, backgrounds);
    EXPECT_EQ(card.preloader_bg_holder->currentFrame(), card.randomFrameNr);

    card.gotoAndPlay("title");
    EXPECT_EQ(card.title_mc->child<TextField>("title_txt").text(), "Last Orders");
    // The title is held in two text fields, and both must carry the same words.
    EXPECT_EQ(card.title_mc->child<TextField>("title_txt2").text(), "Last Orders");
    // 115 frames after the jump the card is still up, and one more brings it to frame 118, where
    // it hides. Checking both sides of that step pins the moment to a single frame.
    p.advanceFrames(115);
    EXPECT_TRUE(card.visible());
    p.advanceFrames(1);
    EXPECT_EQ(card.currentFrame(), 118);
    EXPECT_FALSE(card.visible());
    // A card that was hidden but still playing would move on during these frames and could reach
    // its title again.
    p.advanceFrames(5);
    EXPECT_EQ(card.currentFrame(), 118) << "stays stopped";
}
