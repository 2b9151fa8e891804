// The wanted mission staged from rows built here: people named in row order
// with their looks, props at their labels, one wanted target, the walks, the
// picture under everything and the edge clips over it; data that cannot be
// staged is skipped without stopping the set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "platform/display/Bitmap.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"
#include "support/Screenshot.h"
#include "support/TraceCapture.h"

namespace wanted_scene_tests {

using longshot::MainTimeline;
using platform::MovieClip;
using platform::Value;
using testing_support::GameTestPlayer;

// One person as a row of the mission's data. The hat and face are strings because the rows hold
// them as IDs. The fields with defaults let a test give just the spot and the looks for a
// bystander who stays put.
struct Person {
    int x, y;
    const char* hat;
    const char* face;
    bool isTarget = false;
    bool mustMove = false;
    int moveX = 0, moveY = 0;  // 0, 0: stays at its own spot
};

// Builds the full row for one person; whatever the tests do not vary, such as the scale, the layer
// and the idle and walk IDs, is the same for each.
Value personRow(const Person& p) {
    // One non-zero coordinate is enough to count as a move point, so both lines test both fields.
    // A person at -100, 120 with no move point gets -100, 120 again, while 200, 140 is passed on
    // as given. A walk to exactly 0, 0 cannot be asked for here.
    const int moveX = p.moveX || p.moveY ? p.moveX : p.x;
    const int moveY = p.moveX || p.moveY ? p.moveY : p.y;
    return Value::object({{"type", "target"},        {"x", p.x},
                          {"y", p.y},               {"scale", 0.2},
                          {"layer", 1},             {"direction", "right"},
                          {"idleID", "idle1"},      {"hatID", p.hat},
                          {"faceID", p.face},       {"gender", "male"},
                          {"walkID", "walkDefault"}, {"deathID", "default"},
                          {"reactID", "reactDefault"}, {"reactX", 0},
                          {"reactY", 0},            {"moveX", moveX},
                          {"moveY", moveY},         {"endMoveIdleID", "idle1"},
                          {"mustMove", p.mustMove}, {"isTarget", p.isTarget}});
}

// The objectID is the frame label the prop's clip should stand on and the name is what the scene's
// child is found by, so the two must not be swapped.
Value propRow(const char* objectID, const char* name, int x, int y) {
    return Value::object({{"type", "object"}, {"x", x}, {"y", y}, {"layer", 1}, {"objectID", objectID}, {"name", name}});
}

// From the hub into the wanted mission with these rows over layout `mnr`.
void enterWanted(GameTestPlayer& p, const Value& rows, double mnr = 0) {
    // The hub comes first so that start-up is over before the rows and MNR are set, and both have
    // to be in place before the mission starts, since it is staged from them.
    p.runToHub();
    p.main().allObjectsSceneArray = rows;
    p.main().MNR = mnr;
    p.startMission(GameTestPlayer::MissionStart{.label = "wanted_mission"});
    p.advanceFrames(2);
    // A failed ASSERT in a helper leaves the helper alone; the test that called it still runs on
    // with its own checks.
    ASSERT_TRUE(p.main().missionLive);
}

// Dereferences the holder at once, so call it after enterWanted. The reference belongs to the
// running mission and should not outlive the player.
MovieClip& holder(GameTestPlayer& p) { return *p.main().missionHolder(); }

// Gives the names in targetArray in their order, or an empty list when it is not an array, so a
// mission without people can be checked by size.
std::vector<std::string> registered(MainTimeline& m) {
    std::vector<std::string> names;
    if (m.targetArray.isArray())
        for (const Value& v : m.targetArray.asArray()) names.push_back(v.toString());
    return names;
}

// A missing record gives an empty string. A check that a role is not "target" therefore also
// passes for a person who was never registered, which is why the tests check the registered names
// as well.
std::string role(MainTimeline& m, const std::string& name) {
    const Value record = m.ObjectTargets.get(name);
    return record.isObject() ? record.get("targetType").toString() : "";
}

// Walks from the person through s and s2 to the hat or face clip. The cast is to a reference, so a
// child of another class throws std::bad_cast and fails the test instead of giving a null.
MovieClip& looksClip(MovieClip& scene, const std::string& person, const char* part) {
    auto& actor = dynamic_cast<longshot::genericTarget&>(*scene.getChildByName(person));
    return *actor.s->getChildByName("s2")->asMovieClip()->getChildByName(part)->asMovieClip();
}

// Six rows mix three people with two props and a vehicle. The people stand at the first, third and
// fifth row yet become T1, T2 and T3, so the number in a name counts people and not rows.
TEST(WantedScene, PeopleInRowOrderPropsAtTheirLabelsAndOneWantedTarget) {
    GameTestPlayer p;
    const Value rows = Value::array({personRow({-300, 100, "7", "12"}), propRow("olga_bench", "bench1", 50, 60),
                                     personRow({-100, 120, "3", "20", true}),
                                     Value::object({{"type", "vehicle"}, {"x", 0}, {"y", 0}}),
                                     personRow({100, 140, "21", "5", false, true, 200, 140}),
                                     propRow("olga_statue", "statue", -90, 80)});
    enterWanted(p, rows);
    MainTimeline& m = p.main();
    MovieClip& scene = holder(p);

    EXPECT_EQ(registered(m), (std::vector<std::string>{"T1", "T2", "T3"})) << "props and other rows are not counted";
    struct Look {
        const char* name;
        int hat, face;
    };
    // A looks ID is the number of the frame its clip stands on: hat "7" must leave the hat clip on
    // frame 7.
    for (const Look& l : {Look{"T1", 7, 12}, Look{"T2", 3, 20}, Look{"T3", 21, 5}}) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(looksClip(scene, l.name, "hat").currentFrame(), l.hat);
        EXPECT_EQ(looksClip(scene, l.name, "face").currentFrame(), l.face);
        EXPECT_TRUE(m.ObjectTargets.get(l.name).get("isGeneric").toBoolean());
    }
    EXPECT_EQ(role(m, "T2"), "target");
    EXPECT_NE(role(m, "T1"), "target");
    EXPECT_NE(role(m, "T3"), "target");
    // T2's row is the one marked as target, so its hat and face, still as strings, become the
    // looks the mission asks for.
    EXPECT_EQ(m.missionObjectiveInfoID, "generic");
    EXPECT_EQ(m.target_looksIDObject.get("hat").toString(), "3");
    EXPECT_EQ(m.target_looksIDObject.get("face").toString(), "20");

    struct Prop {
        const char* name;
        const char* label;
        double x, y;
    };
    for (const Prop& prop : {Prop{"bench1", "olga_bench", 50, 60}, Prop{"statue", "olga_statue", -90, 80}}) {
        SCOPED_TRACE(prop.name);
        auto* clip = scene.getChildByName(prop.name)->asMovieClip();
        // The cast gives null for a child that is no movie clip, and the checks below dereference
        // it, so the test has to stop here.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->className(), "generic_objects_holder");
        EXPECT_EQ(clip->currentLabel(), prop.label);
        EXPECT_EQ(clip->x(), prop.x);
        EXPECT_EQ(clip->y(), prop.y);
    }

    // The layout's picture under everything, the edge clips over everything.
    auto& bg = *scene.getChildByName("bg0_holder")->asContainer();
    ASSERT_EQ(bg.numChildren(), 1);
    // Compares pointers, so the child must be the very object the timeline returns for this layout
    // and not an equal copy. Layout 0 is the default of enterWanted.
    EXPECT_EQ(bg.getChildAt(0), m.wantedSceneBackground(m.wantedScenesArray.at(0)).get());
    EXPECT_EQ(scene.getChildIndex(&bg), 0);
    const std::vector<std::string> edges = {"blackSquare_top", "blackSquare_bottom", "blackSquare_right",
                                            "blackSquare_left", "fadeFG_top",         "fadeFG_bottom",
                                            "fadeFG_right",     "fadeFG_left"};
    // Counts from the top of the display list: with 30 children and 8 edges, the first edge is
    // expected at index 22 and the last at 29. This checks their order among themselves as well as
    // their place over the rest.
    for (size_t i = 0; i < edges.size(); ++i)
        EXPECT_EQ(scene.getChildAt(scene.numChildren() - int(edges.size()) + int(i))->name(), edges[i]);
}

// T1 and T2 have their own spot as move point and stay, T3 walks right from 100 to 250 and T4
// walks left from 200 to 60, so both directions are covered.
TEST(WantedScene, OnlyMustMoveRowsAndRowsWithAnotherSpotWalk) {
    GameTestPlayer::Options developer;
    developer.dev = true;  // the game's log lines are traced
    GameTestPlayer p(developer);
    // The capture has to exist before the mission starts, because the lines counted below are
    // written while the people are set up.
    testing_support::TraceCapture trace;
    const Value rows = Value::array({personRow({-300, 100, "7", "12", true}), personRow({-100, 120, "3", "20"}),
                                     personRow({100, 140, "21", "5", false, true, 250, 140}),
                                     personRow({200, 160, "22", "6", false, true, 60, 160})});
    enterWanted(p, rows);
    MovieClip& scene = holder(p);
    // Compares whole lines, so a line that merely contains this text is not counted.
    const int stayLines = int(std::count(trace.lines.begin(), trace.lines.end(), "don't fucking move"));
    EXPECT_EQ(stayLines, 2) << "one line for each row whose move point is its own spot";
    // A walk starts at most 15 s after the set-up; these are short.
    p.advanceMs(30000);
    EXPECT_EQ(scene.getChildByName("T1")->x(), -300);
    EXPECT_EQ(scene.getChildByName("T2")->x(), -100);
    EXPECT_EQ(scene.getChildByName("T3")->x(), 250);
    EXPECT_EQ(scene.getChildByName("T4")->x(), 60);
    EXPECT_FALSE(p.main().missionResult) << "no shot, no poll";
}

// The target walks from -300 to -200 and nobody shoots. Reaching the end marks the record as
// escaped; the mission fails later, once the result check is started.
TEST(WantedScene, AWalkingTargetIsEscapedAtTheEndOfItsWalkAndTheNextPollFails) {
    GameTestPlayer p;
    enterWanted(p, Value::array({personRow({-300, 100, "7", "12", true, true, -200, 100})}));
    MainTimeline& m = p.main();
    p.advanceMs(30000);
    EXPECT_EQ(holder(p).getChildByName("T1")->x(), -200);
    EXPECT_TRUE(m.ObjectTargets.get("T1").get("isEscaped").toBoolean());
    m.startResultCheck();
    // Steps in tenths of a second and stops at the results scene. The limit of 12 s keeps a
    // mission that never ends from hanging the test.
    for (int t = 0; t < 12000 && m.currentScene().name != "Results"; t += 100) p.advanceMs(100);
    EXPECT_EQ(m.missionResult, "fail");
}

TEST(WantedScene, DataThatCannotBeStagedIsSkippedAndTheMissionGoesOn) {
    struct Case {
        const char* what;
        Value rows;
        double mnr;
        size_t people;
        bool picture;
    };
    const Value oneTarget = Value::array({personRow({-300, 100, "7", "12", true})});
    // Each case spoils one input and leaves the others usable, so a wrong layout must still give
    // its person and wrong rows must still give the picture.
    const std::vector<Case> cases = {
        {"no layout of that index", oneTarget, 7, 1, false},
        {"a layout index that is no number", oneTarget, std::nan(""), 1, false},
        {"rows that are no list", Value::object({{"type", "target"}}), 0, 0, true},
        {"no row marks the target", Value::array({personRow({-300, 100, "7", "12"})}), 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTestPlayer p;
        enterWanted(p, c.rows, c.mnr);
        MainTimeline& m = p.main();
        EXPECT_EQ(registered(m).size(), c.people);
        EXPECT_EQ(holder(p).getChildByName("bg0_holder")->asContainer()->numChildren(), c.picture ? 1 : 0);
        if (c.people == 1 && std::string(c.what) == "no row marks the target") {
            EXPECT_NE(role(m, "T1"), "target");
            EXPECT_FALSE(m.ObjectTargets.get("").isObject()) << "no record is made for an empty name";
        }
        // A poll finds no result (or the one of the wanted target); the
        // mission plays on.
        m.startResultCheck();
        p.advanceMs(6000);
        // The first two cases do have a wanted target, so a poll may settle on a result for them
        // and it is left unchecked.
        if (c.people == 0 || std::string(c.what) == "no row marks the target") {
            EXPECT_FALSE(m.missionResult);
        }
        EXPECT_TRUE(m.missionLive);
    }
}

// With LONGSHOT_SCREENSHOTS set: each wanted layout whole, without the scope,
// with the fixture's rows (every row of the layout, random looks).
TEST(WantedScene, Pictures) {
    // This test writes files for a person to look at, so an ordinary run skips it.
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    for (int layout = 0; layout < 3; ++layout) {
        GameTestPlayer p;
        p.runToHub();
        platform::MissionShortcuts::prepareWantedFixture(p.main(), layout);
        p.startMission(GameTestPlayer::MissionStart{.label = "wanted_mission"});
        p.advanceMs(3500);
        // Hides whatever else lies on the root, such as the scope, so that the scene alone is
        // drawn.
        for (const auto& child : p.root().children())
            if (child->name() != "scene_holder") child->setVisible(false);
        auto* view = p.root().getChildByName("scene_holder");
        view->setVisible(true);
        MovieClip& scene = holder(p);
        // Scale and position are set by hand on both the holder and scene_holder, so the three
        // layouts are drawn at the same size and place whatever view the mission had set.
        scene.setScaleX(1);
        scene.setScaleY(1);
        scene.setX(0);
        scene.setY(0);
        view->setScaleX(1);
        view->setScaleY(1);
        view->setX(568);
        view->setY(320);
        view->setRotation(0);
        EXPECT_TRUE(testing_support::writeScreenshot(p, folder, "wanted-layout-" + std::to_string(layout) + ".png"));
    }
}

}  // namespace wanted_scene_tests
