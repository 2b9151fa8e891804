// The hub's two guides follow the player: every step of the city-map guide
// and of the weapons-screen guide, with its button pressed at once, during
// the intro, late or twice, its screen left by the back arrow, or the game
// restarted there, on desktop and touch input, reaches the right next step
// (or ends), is shown only where it belongs, and can then be followed to
// its end; the city-map guide's end leads to the rifle-shop guide after the
// second mission.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "shell/tutorials/TutorialGuide.h"
#include "shell/tutorials/anim_tutorialGuide1_98.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "weapons/anim_tutorialGuide2_105.h"

namespace {

using longshot::MainTimeline;
using longshot::TutorialGuide;
using platform::Value;
using testing_support::GameTestPlayer;

enum class Guide { CityMap, Weapons };
enum class Act { AtOnce, MidIntro, Late, Twice, BackArrow, Restart };

const char* const kEnded = "(ended)";

const char* nameOf(Act act) {
    switch (act) {
        case Act::AtOnce: return "pressed at once";
        case Act::MidIntro: return "pressed mid-intro";
        case Act::Late: return "pressed late";
        case Act::Twice: return "pressed twice";
        case Act::BackArrow: return "left by the back arrow";
        case Act::Restart: return "game restarted";
    }
    return "?";
}

// The control each step points at.
struct StepInfo {
    const char* step;
    const char* control;  // null: the step waits for nothing
};

const std::vector<StepInfo>& stepsOf(Guide guide) {
    static const std::vector<StepInfo> city = {{"intro", "root.btn_citymap"},
                                               {"city-map button", "root.btn_citymap"},
                                               {"first dealer", "root.dealer1_btn"},
                                               {"close", nullptr}};
    static const std::vector<StepInfo> weapons = {{"intro", "root.btn_weapon"},
                                                  {"rifle-shop button", "root.btn_weapon"},
                                                  {"upgrades button", "root.screens_weapons.upgrades_btn"},
                                                  {"rifle part", "root.screens_weapons.holder_menu.stock_btn"},
                                                  {"purchase", "root.screens_weapons.purchase_btn"}};
    return guide == Guide::CityMap ? city : weapons;
}

const char* controlOf(Guide guide, const std::string& step) {
    for (const StepInfo& info : stepsOf(guide))
        if (step == info.step) return info.control;
    return nullptr;
}

// One game on a data folder of its own, its hub guide started as after the
// first (city-map guide) or the second (weapons-screen guide) mission won.
class Session {
public:
    Session(Guide guide, std::string platform, std::string device = "*")
        : guide_(guide), platform_(std::move(platform)), device_(std::move(device)) {
        boot(true);
        MainTimeline& m = main();
        m.skipTutorialsAndCutscenes = false;
        m.money = 5000;
        m.tutorialGuides = Value::object({{"firstMission", true}});
        if (guide_ == Guide::Weapons) {
            m.tutorialGuides.set("firstCityMapVisit", true);
            m.tutorialGuides.set("secondMissionCompleted", true);
        }
        for (const Value& cutscene : m.cutscenes_mainStory.asArray()) cutscene.set("alreadyPlayed", true);
        enterHubFromAfar();
    }

    GameTestPlayer& player() { return *player_; }
    MainTimeline& main() { return player_->main(); }

    // A hub entry from outside the hub's frames, as from a result screen.
    void enterHubFromAfar() {
        main().gotoAndStop(1, "Results");
        frames(1);
        main().goHome(*std::make_unique<platform::Event>("click"));
        frames(2);
    }

    // The guide on the overlay, or null.
    TutorialGuide* guide() {
        platform::MovieClip* overlay = main().screen_tutorial.get();
        for (int i = 0; overlay && i < overlay->numChildren(); ++i) {
            auto* g = overlay->getChildAt(i);
            if (guide_ == Guide::CityMap && dynamic_cast<longshot::anim_tutorialGuide1_98*>(g))
                return static_cast<TutorialGuide*>(g);
            if (guide_ == Guide::Weapons && dynamic_cast<longshot::anim_tutorialGuide2_105*>(g))
                return static_cast<TutorialGuide*>(g);
        }
        return nullptr;
    }
    std::string step() {
        TutorialGuide* g = guide();
        if (!g) return kEnded;
        const TutorialGuide::Step* s = g->currentStep();
        return s ? s->name : "frame " + std::to_string(g->currentFrameInTimeline());
    }
    bool shown() {
        TutorialGuide* g = guide();
        return g && g->visible();
    }

    // Plays frames; after each, a guide on show stands where its step belongs.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            player_->advanceFrames(1);
            TutorialGuide* g = guide();
            if (g && g->visible() && g->active() && !g->onStepPlace() && !misplaced_) {
                misplaced_ = true;
                ADD_FAILURE() << "step \"" << step() << "\" shown at place " << TutorialGuide::playerPlace()
                              << " (main frame " << main().currentFrameInTimeline() << ")";
            }
        }
    }
    // Plays until the guide stops (at most 12 s).
    void playToStop() {
        for (int i = 0; i < 600 && guide() && guide()->isPlaying(); ++i) frames(1);
    }

    // Presses and releases at the centre of the object at `path`: a touch
    // on touch input, the mouse on the desktop. Twice: a second time at the
    // same spot a frame later, whatever is there then.
    void press(const std::string& path, bool twice = false) {
        platform::DisplayObject& target = player_->get(path);
        const platform::Rectangle box = target.getBounds(&player_->stage());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        pressAt(x, y);
        if (!twice) return;
        frames(1);
        pressAt(x, y);
    }

    // From the hub entry to the start of `step`, the way a player following
    // the guide gets there.
    void reach(const std::string& target) {
        for (int moves = 0; moves < 8 && step() != target; ++moves) {
            // The intro leads into the first waiting step by itself.
            const std::string from = step();
            for (int i = 0; i < 600 && guide() && guide()->isPlaying() && step() == from; ++i) frames(1);
            if (step() != from) continue;
            const char* control = controlOf(guide_, from);
            ASSERT_TRUE(control) << "on the way to " << target << ", stopped at " << from;
            press(control);
            frames(2);
        }
        ASSERT_EQ(step(), target);
    }

    void act(Act act, const std::string& at) {
        const char* control = controlOf(guide_, at);
        switch (act) {
            case Act::AtOnce: press(control); break;
            case Act::MidIntro: frames(at == "intro" ? (guide_ == Guide::CityMap ? 200 : 150) : 5); press(control); break;
            case Act::Late: playToStop(); frames(50); press(control); break;
            case Act::Twice: playToStop(); press(control, true); break;
            case Act::BackArrow: playToStop(); leaveByTheBackArrow(); break;
            case Act::Restart: playToStop(); restart(); break;
        }
        frames(3);
    }

    // Leaves the screen the player is on by its back arrow; from the hub,
    // first to the other guide's screen and back.
    void leaveByTheBackArrow() {
        const std::string label = main().currentFrameLabel().value_or("");
        if (label == "worldMap") {
            press("root.btn_safehouse");
        } else if (label == "weapons") {
            if (main().screens_weapons->currentFrame() != 1) press("root.screens_weapons.back_btn");
            else press("root.screens_weapons.backWorld_btn");
        } else if (guide_ == Guide::CityMap) {
            press("root.btn_weapon");
            frames(5);
            press("root.screens_weapons.backWorld_btn");
        } else {
            press("root.btn_citymap");
            frames(5);
            press("root.btn_safehouse");
        }
    }

    // Quits (the game saves as it loses the focus) and starts again on the
    // same data folder.
    void restart() {
        player_->deactivate();
        player_.reset();
        boot(false);
        frames(2);
    }

    // Follows the guide to its end as a patient player does: back to the hub
    // when it hides, then each step's control once the guide waits for it.
    void finish() {
        for (int moves = 0; moves < 12; ++moves) {
            if (main().screen_iAP && main().screen_iAP->currentFrame() != 1) {
                press("root.screen_iAP.exit_btn");
                frames(30);
            }
            if (step() == kEnded) return;
            playToStop();
            if (step() == "close") return;
            if (!shown()) {
                leaveByTheBackArrow();
                frames(5);
                continue;
            }
            const char* control = controlOf(guide_, step());
            ASSERT_TRUE(control) << step();
            press(control);
            frames(2);
        }
        FAIL() << "the guide did not end; it stands at " << step();
    }

private:
    void boot(bool fresh) {
        GameTestPlayer::Options o;
        o.platform = platform_;
        o.device = device_;
        o.dataDir = data_.str();
        o.skipTutorialsAndCutscenes = fresh;
        player_ = std::make_unique<GameTestPlayer>(o);
        player_->runToHub();
    }
    void pressAt(double x, double y) {
        if (platform_ == "iOS") {
            player_->touchBegin(0, x, y);
            player_->touchEnd(0, x, y);
        } else {
            player_->mouseDown(x, y);
            player_->mouseUp(x, y);
        }
    }

    Guide guide_;
    std::string platform_;
    std::string device_;
    testing_support::TempDir data_;
    std::unique_ptr<GameTestPlayer> player_;
    bool misplaced_ = false;
};

struct Row {
    Guide guide;
    const char* step;  // where the player acts
    Act act;
    const char* next;  // the step the guide then stands in, or kEnded
    bool shown;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << (r.guide == Guide::CityMap ? "city-map guide" : "weapons-screen guide") << ", " << r.step << ", "
        << nameOf(r.act);
}

const std::vector<Row>& rows() {
    using enum Act;
    const Guide C = Guide::CityMap, W = Guide::Weapons;
    static const std::vector<Row> table = {
        {C, "intro", AtOnce, "first dealer", true},
        {C, "intro", MidIntro, "first dealer", true},
        {C, "intro", Restart, "intro", true},
        {C, "city-map button", Late, "first dealer", true},
        {C, "city-map button", Twice, "first dealer", true},
        {C, "city-map button", BackArrow, "city-map button", true},
        {C, "city-map button", Restart, "intro", true},
        {C, "first dealer", AtOnce, "close", true},
        {C, "first dealer", MidIntro, "close", true},
        {C, "first dealer", Late, "close", true},
        {C, "first dealer", Twice, "close", true},
        {C, "first dealer", BackArrow, "city-map button", true},
        {C, "first dealer", Restart, "intro", true},
        {C, "close", BackArrow, "close", false},
        {C, "close", Restart, kEnded, false},
        {W, "intro", AtOnce, "upgrades button", true},
        {W, "intro", MidIntro, "upgrades button", true},
        {W, "intro", Restart, "intro", true},
        {W, "rifle-shop button", Late, "upgrades button", true},
        // The second tap opens PACKAGES, where RIFLE SHOP was; the store
        // covers the guide until it is closed.
        {W, "rifle-shop button", Twice, "upgrades button", true},
        {W, "rifle-shop button", BackArrow, "rifle-shop button", true},
        {W, "rifle-shop button", Restart, "intro", true},
        {W, "upgrades button", AtOnce, "rifle part", true},
        {W, "upgrades button", Late, "rifle part", true},
        // The second tap lands on the upgrades page's first part, where
        // UPGRADES was: that press is the next step's.
        {W, "upgrades button", Twice, "purchase", true},
        {W, "upgrades button", BackArrow, "rifle-shop button", true},
        {W, "upgrades button", Restart, "intro", true},
        {W, "rifle part", AtOnce, "purchase", true},
        {W, "rifle part", Late, "purchase", true},
        {W, "rifle part", Twice, "purchase", true},
        {W, "rifle part", BackArrow, kEnded, false},
        {W, "rifle part", Restart, "intro", true},
        {W, "purchase", AtOnce, kEnded, false},
        {W, "purchase", Late, kEnded, false},
        {W, "purchase", Twice, kEnded, false},
        {W, "purchase", BackArrow, kEnded, false},
        {W, "purchase", Restart, "intro", true},
    };
    return table;
}

class GuideFollowsThePlayer : public testing::TestWithParam<std::string> {};

TEST_P(GuideFollowsThePlayer, EveryStepReachesTheRightNextStep) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(testing::PrintToString(row));
        testing_support::LogCapture logs;
        Session s(row.guide, GetParam());
        s.reach(row.step);
        s.act(row.act, row.step);
        EXPECT_EQ(s.step(), row.next);
        EXPECT_EQ(s.shown(), row.shown);
        // A step on show that waits for a press has its listener on this
        // screen's control.
        if (s.shown() && controlOf(row.guide, s.step()) && s.step() != "intro") {
            s.playToStop();
            EXPECT_FALSE(s.guide()->isPlaying());
            EXPECT_GT(s.guide()->watchCount(), 0u);
        }

        s.finish();
        MainTimeline& m = s.main();
        if (row.guide == Guide::CityMap) {
            EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("firstCityMapVisit"), true));
            // The second mission won: the next hub entry starts the rifle-shop guide.
            m.tutorialGuides.set("secondMissionCompleted", true);
            s.enterHubFromAfar();
            EXPECT_EQ(m.screen_tutorial->currentFrameLabel(), "secondCityMapVisit");
            EXPECT_TRUE(m.tutorialGuides.get("secondCityMapVisit").isNullish());
        } else {
            EXPECT_EQ(m.screen_tutorial->currentFrame(), 1);
            EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("secondCityMapVisit"), true));
            s.enterHubFromAfar();
            EXPECT_EQ(m.screen_tutorial->currentFrame(), 1) << "a guide followed to its end does not start again";
        }
        EXPECT_FALSE(logs.mentions("guide")) << logs.text();
    }
}

// The whole road as an impatient new player takes it: CITY VIEW 2 s after
// Home, John Taylor as soon as he is pointed at, his second contract played
// and won, and Home: the rifle-shop guide starts.
TEST(HubGuides, AfterTheSecondMissionTheRifleShopGuideRuns) {
    Session s(Guide::CityMap, "iOS");
    MainTimeline& m = s.main();
    m.dprogressArray.set(std::size_t{0}, Value(1));  // the first contract won
    m.totalProgress = 1;
    s.frames(100);
    s.press("root.btn_citymap");
    s.frames(1);
    EXPECT_EQ(s.step(), "first dealer");
    s.press("root.dealer1_btn");
    s.frames(50);
    EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("firstCityMapVisit"), true));
    s.press("root.missionInfo.startMission_btn");
    s.player().advanceMs(3000);
    ASSERT_EQ(m.missionLabel, "artstudio_mission");
    s.player().aim("T1");
    s.player().tap("root.fire_btn");
    s.player().advanceMs(12000);
    ASSERT_EQ(m.currentScene().name, "Results");
    EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("secondMissionCompleted"), true));
    if (s.player().find("root.genericPopup1.genericPopupContent.btn")) s.press("root.genericPopup1.genericPopupContent.btn");
    s.player().advanceMs(1500);
    s.press("root.goHome_btn");
    s.frames(100);
    EXPECT_EQ(m.currentFrameLabel(), "safehouse");
    EXPECT_EQ(m.screen_tutorial->currentFrameLabel(), "secondCityMapVisit");
}

// On both layouts the city-map guide's ring lies round the control each step
// names, on the hub and on the map reached early. With LONGSHOT_SCREENSHOTS
// set, each step is saved.
TEST(HubGuides, CityMapRingSurroundsTheNamedControlOnBothLayouts) {
    const std::string folder = testing_support::screenshotFolder();
    for (const std::string device : {"*", "iPhoneX"}) {
        SCOPED_TRACE("device " + device);
        Session s(Guide::CityMap, "iOS", device);
        auto* guide = dynamic_cast<longshot::anim_tutorialGuide1_98*>(s.guide());
        ASSERT_TRUE(guide);
        for (const char* control : {"root.btn_citymap", "root.dealer1_btn"}) {
            SCOPED_TRACE(control);
            if (std::string(control) == "root.btn_citymap") s.playToStop();
            else {
                s.press("root.btn_citymap");
                s.playToStop();
            }
            const platform::Rectangle ring = guide->anim_holder->getBounds(&s.player().stage());
            const platform::Rectangle box = s.player().get(control).getBounds(&s.player().stage());
            EXPECT_TRUE(ring.x <= box.x && ring.right() >= box.right() && ring.y <= box.y && ring.bottom() >= box.bottom())
                << "ring (" << ring.x << ", " << ring.y << ", " << ring.width << " x " << ring.height << ") misses "
                << control << " (" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
            if (!folder.empty())
                testing_support::writeScreenshot(s.player(), folder,
                                                 "city-guide-" + std::string(device == "*" ? "wide" : "iPhoneX") + "-" +
                                                     (std::string(control) == "root.btn_citymap" ? "hub" : "map") +
                                                     ".png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Input, GuideFollowsThePlayer, testing::Values("Adobe Windows", "iOS"),
                         [](const testing::TestParamInfo<std::string>& input) {
                             return input.param == "iOS" ? std::string("Touch") : std::string("Desktop");
                         });

}  // namespace
