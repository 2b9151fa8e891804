// When the tutorial steps start: the hub check and the in-mission trigger.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "platform/player/Create.h"
#include "platform/value/ValueObject.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"
#include "support/GameTestPlayer.h"

namespace {

using platform::Value;
using testing_support::GameTestPlayer;

// One flag value of a case: null, true, false, a number, or no key at all.
enum class F { Null, True, False, One, Missing };

// Builds a flag object from the listed keys. Null stores the key with a null value while Missing
// leaves the key out, so cases can tell the two apart. One stores the number 1, a set flag that is
// not a boolean.
Value flagsFrom(const std::vector<std::pair<const char*, F>>& entries) {
    Value flags = Value::object();
    for (const auto& [key, f] : entries) {
        switch (f) {
            case F::Null: flags.set(key, Value::null()); break;
            case F::True: flags.set(key, true); break;
            case F::False: flags.set(key, false); break;
            case F::One: flags.set(key, 1); break;
            case F::Missing: break;
        }
    }
    return flags;
}

TEST(TutorialFlow, HubCheckTakesOneStepFromTheFlags) {
    // The outcomes of one hub check. Nothing means that the tutorial screen stays on its first
    // frame.
    enum class Step { FirstMission, CityMapGuide, WeaponsGuide, Nothing };
    struct Case {
        const char* what;
        F firstMission, firstCityMapVisit, secondMissionCompleted, secondCityMapVisit;
        Step step;
    };
    // The flags form a chain read from left to right. A set flag passes on to the next one, null
    // or a missing key stops there and may start a step, and false stops without starting any. So
    // true, false, true, null gives nothing: the false city-map visit ends the chain before the
    // weapons guide is reached.
    const std::vector<Case> cases = {
        {"new player", F::Null, F::Null, F::Null, F::Null, Step::FirstMission},
        {"flags without firstMission", F::Missing, F::Missing, F::Missing, F::Missing, Step::FirstMission},
        {"first mission won", F::True, F::Null, F::Null, F::Null, Step::CityMapGuide},
        {"a flag of 1 counts as done", F::One, F::Missing, F::Null, F::Null, Step::CityMapGuide},
        {"waiting for the second mission", F::True, F::True, F::Null, F::Null, Step::Nothing},
        {"second mission won", F::True, F::True, F::True, F::Null, Step::WeaponsGuide},
        {"second mission won, key missing", F::True, F::True, F::True, F::Missing, Step::WeaponsGuide},
        {"all done", F::True, F::True, F::True, F::True, Step::Nothing},
        {"false first mission blocks everything", F::False, F::Null, F::Null, F::Null, Step::Nothing},
        {"false city-map visit", F::True, F::False, F::True, F::Null, Step::Nothing},
        {"false second mission", F::True, F::True, F::False, F::Null, Step::Nothing},
        {"false weapons visit", F::True, F::True, F::True, F::False, Step::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own game, because the first-mission step leaves the hub.
        GameTestPlayer player;
        player.runToHub();
        auto& m = player.main();
        m.tutorialGuides = flagsFrom({{"firstMission", c.firstMission},
                                      {"firstCityMapVisit", c.firstCityMapVisit},
                                      {"secondMissionCompleted", c.secondMissionCompleted},
                                      {"secondCityMapVisit", c.secondCityMapVisit}});
        // A second object with the same flags, so a write to tutorialGuides by the check cannot
        // also change the values it is compared with.
        const Value before = flagsFrom({{"firstMission", c.firstMission},
                                        {"firstCityMapVisit", c.firstCityMapVisit},
                                        {"secondMissionCompleted", c.secondMissionCompleted},
                                        {"secondCityMapVisit", c.secondCityMapVisit}});
        // The check must not spend energy, even when it sends the player into the first mission.
        const int energyBefore = m.energy.toInt();
        m.checkTutorialGuides();
        EXPECT_EQ(m.energy.toInt(), energyBefore);

        // This step moves the timeline to the mission loader with mission 0 of dealer 0 selected.
        // The hub checks further down do not apply then, hence the continue.
        if (c.step == Step::FirstMission) {
            EXPECT_EQ(m.currentScene().name, "Missions");
            EXPECT_EQ(m.currentLabel(), "loadMission");
            EXPECT_EQ(m.missionID, 0);
            EXPECT_EQ(m.totalMissions, m.dealersObject->getTotalMissions(0));
            EXPECT_EQ(m.missionObject, m.dealersObject->getMission(0, 0));
            continue;
        }
        EXPECT_EQ(m.lastFuncTag, "checkTutorialGuides");
        // The other steps stay on the hub frame and act on the tutorial screen alone.
        EXPECT_EQ(m.currentFrameInTimeline(), 43);
        ASSERT_TRUE(m.screen_tutorial);
        const std::optional<std::string> label = m.screen_tutorial->currentFrameLabel();
        switch (c.step) {
            case Step::CityMapGuide: EXPECT_EQ(label, "firstCityMapVisit"); break;
            case Step::WeaponsGuide: EXPECT_EQ(label, "secondCityMapVisit"); break;
            default: EXPECT_EQ(m.screen_tutorial->currentFrame(), 1);
        }
        EXPECT_FALSE(m.screen_tutorial->isPlaying());
        // The check writes no flag: each guide records itself when it ends.
        for (const char* key : {"firstMission", "firstCityMapVisit", "secondMissionCompleted", "secondCityMapVisit"})
            EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get(key), before.get(key))) << key;
    }
}

TEST(TutorialFlow, FirstMissionStepsBackWhenTheDealerIsDone) {
    struct Case {
        int viewID, selectedProgress, missionID;
    };
    // In the first two cases the mission opened is the one in viewID, 0 and then 2. With progress
    // at 99, viewID 3 becomes 2, and the field is moved back together with missionID.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 1, 2}, Case{3, 99, 2}}) {
        SCOPED_TRACE(c.selectedProgress);
        GameTestPlayer player;
        player.runToHub();
        auto& m = player.main();
        m.viewID = c.viewID;
        m.selectedProgress = c.selectedProgress;
        // The flags are left as a fresh game has them, and that must lead the check to the first
        // mission.
        m.checkTutorialGuides();
        EXPECT_EQ(m.missionID, c.missionID);
        EXPECT_EQ(m.viewID, c.missionID);
        EXPECT_EQ(m.missionObject, m.dealersObject->getMission(0, c.missionID));
    }
}

TEST(TutorialFlow, CityMapGuideLabelAgainLeavesTheGuideWhereItStands) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    // The null visit flag makes both checks below choose the same city-map guide.
    m.tutorialGuides = flagsFrom({{"firstMission", F::True}, {"firstCityMapVisit", F::Null}});
    m.checkTutorialGuides();
    player.advanceFrames(3);
    // Kept as an identity mark after the guide has run a few frames. A guide started afresh by the
    // second check would show up as a different child.
    platform::DisplayObject* guide = m.screen_tutorial->getChildAt(0);
    m.checkTutorialGuides();
    player.advanceFrames(1);
    // Stops the test if the screen is empty, since the next line reads child 0.
    ASSERT_GT(m.screen_tutorial->numChildren(), 0);
    EXPECT_EQ(m.screen_tutorial->getChildAt(0), guide);
}

TEST(TutorialFlow, MissionTriggerShowsTheLastGuideThatApplies) {
    struct Case {
        const char* what;
        F firstMission, firstDistance, firstWind, powerUps;
        int distance, wind;
        bool powerUpsOn, skip;
        const char* label;  // null: the holder stays on its empty frame
    };
    // Guides are tried in the order mission, distance, wind, power-ups, and a later match replaces
    // an earlier one. With distance 3 and wind 1 both lessons apply, so "wind1" stays. The
    // distance and wind lessons need a value above 0 and a flag that is null or missing. Power-ups
    // need their switch on and the distance lesson already seen, so a null or false firstDistance
    // keeps them back.
    const std::vector<Case> cases = {
        {"first mission", F::Null, F::Null, F::Null, F::Null, 0, 0, false, false, "mission1"},
        {"first mission with distance", F::Null, F::Null, F::Null, F::Null, 1, 0, false, false, "distance1"},
        {"first mission with wind", F::Null, F::Null, F::Null, F::Null, 0, 2, false, false, "wind1"},
        {"distance and wind: wind wins", F::True, F::Null, F::Null, F::Null, 3, 1, false, false, "wind1"},
        {"distance lesson", F::True, F::Null, F::True, F::Null, 1, 1, true, false, "distance1"},
        {"power-ups replace the wind lesson", F::True, F::True, F::Null, F::Null, 1, 1, true, false, "powerUps"},
        {"power-ups wait for the distance lesson", F::True, F::Null, F::True, F::Null, 0, 0, true, false, nullptr},
        {"power-ups switched off", F::True, F::True, F::True, F::Null, 2, 2, false, false, nullptr},
        {"nothing to learn", F::True, F::Null, F::Null, F::Null, 0, 0, false, false, nullptr},
        {"all seen", F::True, F::True, F::True, F::True, 5, 5, true, false, nullptr},
        {"reset flags lack keys", F::True, F::Missing, F::True, F::Missing, 2, 0, true, false, "distance1"},
        {"false distance blocks power-ups", F::True, F::False, F::True, F::Null, 1, 0, true, false, nullptr},
        {"tutorials skipped", F::Null, F::Null, F::Null, F::Null, 1, 1, true, true, nullptr},
    };
    // One game serves all cases, so each case sets every field that the trigger depends on and
    // brings its own holder.
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = platform::create<longshot::tutorial_missionGuide_385>();
        // The trigger finds the guide holder under this name.
        holder->setName("tutorial_guide_mission");
        m.addChild(holder);
        player.advanceFrames(1);  // its frame 1 runs before it moves on
        m.tutorialGuides = flagsFrom({{"firstMission", c.firstMission},
                                      {"firstDistance", c.firstDistance},
                                      {"firstWind", c.firstWind},
                                      {"powerUps", c.powerUps}});
        m.missionDistance = c.distance;
        m.missionWind = c.wind;
        m.powerUpsON = c.powerUpsOn;
        m.skipTutorialsAndCutscenes = c.skip;
        m.tutorialTrigger();
        if (c.label)
            EXPECT_EQ(holder->currentFrameLabel(), c.label);
        else
            EXPECT_EQ(holder->currentFrame(), 1);
        // The holder must stand still in both outcomes, on the chosen guide or on its empty frame.
        EXPECT_FALSE(holder->isPlaying());
        // The trigger writes no flag.
        EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("firstMission"),
                                        flagsFrom({{"firstMission", c.firstMission}}).get("firstMission")));
        // Takes the old holder away, so the next case has a single child with that name.
        m.removeChild(holder.get());
    }
}

TEST(TutorialFlow, MissionTriggerWithoutTheHolderDoesNothing) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    // A distance of 1 would call for a guide if there were a holder. Without one the trigger still
    // records its tag but leaves the timeline on the hub frame.
    m.missionDistance = 1;
    m.tutorialTrigger();
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
    EXPECT_EQ(m.lastFuncTag, "tutorialTrigger");
}

TEST(TutorialFlow, SetPlayedWritesAllSevenFlags) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    const std::vector<std::string> keys = {"firstMission", "firstCityMapVisit", "secondMissionCompleted",
                                           "secondCityMapVisit", "firstWind", "firstDistance", "powerUps"};
    for (bool value : {true, false}) {
        SCOPED_TRACE(value);
        // Starts from a single key, so the other six must be created by the call. The size check
        // then rules out extra keys.
        m.tutorialGuides = Value::object({{"firstMission", nullptr}});
        m.setTutorialGuidesPlayed(value);
        // The recorded tag differs from the method's name and is the same for both values.
        EXPECT_EQ(m.lastFuncTag, "disableTutorialGuides");
        ASSERT_EQ(m.tutorialGuides.asObject().size(), keys.size());
        // The strict comparison asks for real booleans. With false the flags must hold false and
        // not null, which matters because the hub check treats null as a step still to come and
        // false as a stop.
        for (const std::string& key : keys)
            EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get(key), value)) << key;
    }
}

TEST(TutorialFlow, DeveloperStartMarksEveryStepDone) {
    GameTestPlayer::Options options;
    // Set before the player is built, since the options are passed to its constructor.
    options.dev = true;
    GameTestPlayer player(options);
    player.runToHub();
    auto& m = player.main();
    // Startup alone must have set all seven flags to true, as nothing in this test writes them.
    // With such flags the hub check has no step left to take.
    for (const char* key : {"firstMission", "firstCityMapVisit", "secondMissionCompleted", "secondCityMapVisit",
                            "firstWind", "firstDistance", "powerUps"})
        EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get(key), true)) << key;
}

}  // namespace
