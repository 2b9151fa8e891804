// The story scenes staged from their mission start: the holder's frame, the
// objective card, the ambience, the registration order and the roles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace {

using longshot::MainTimeline;
using longshot::mission_holder_209;
using testing_support::GameTestPlayer;

// A record after the roles: "" for a field the scene leaves at its default.
struct StagedRecord {
    std::string name;
    // This is compared even when empty, so the "" of tivoli's T1 and T2 requires their targetType
    // to read as an empty string.
    std::string targetType;
    // This is compared for each record, so a row that leaves it out requires isGeneric to read
    // false.
    bool generic = false;
    // Unlike the two fields above, an empty value here skips the check, so a row without a
    // direction requires nothing of it. The default initializers let a row stop after targetType.
    std::string runDirection{};
};

// One row of expectations for a scene. The staging test reads all of it, the ambience test only
// the label.
struct StagedScene {
    std::string label;
    // The rows are not sorted by this number (tivoli's 22 stands before café's 13). Nothing
    // depends on their order, since each row gets a new player.
    int frame;
    std::string objective;  // empty: the label itself
    // The hat comes first, then the face. With an empty string the looks are not compared at all.
    std::string looks;      // "hat/face" on the objective card, "" for none set
    std::vector<StagedRecord> records;  // in registration order
};

// Built once on the first call and shared by both tests. A row added here also runs through the
// ambience test, which expects the alley's sound unless storyAmbience lists the label.
const std::vector<StagedScene>& stagedScenes() {
    static const std::vector<StagedScene> scenes = {
        {"artstudio_mission", 3, "", "", {{"T1", "target"}}},
        {"jetpack_mission", 4, "", "", {{"T1", "target"}}},
        {"office_mission", 5, "", "", {{"T1", "target"}}},
        {"battingCage_mission", 6, "", "", {{"T1", "target"}}},
        {"eatingContest_mission", 7, "", "", {{"T1", "witness"}, {"T2", "target"}, {"T3", "witness"}, {"T4", "witness"}}},
        {"garbageTruck_mission", 8, "", "", {{"T1", "target"}}},
        {"bbq_mission", 9, "", "", {{"T1", "target"}, {"T2", "target"}}},
        {"movieset_mission", 11, "", "", {{"T1", "witness"}, {"T2", "target"}}},
        {"metalConcert_mission", 12, "", "", {{"T1", "target"}, {"T2", "target"}, {"T3", "target"}}},
        {"wreckingBall_mission", 15, "", "", {{"T1", "target"}}},
        {"swimjump_mission", 17, "", "",
         {{"T1", "witness"}, {"T2", "witness"}, {"T3", "witness"}, {"T4", "target"}, {"T5", "witness", true},
          {"T6", "witness", true}}},
        {"tivoli_mission", 22, "", "", {{"T1", ""}, {"T2", ""}, {"T3", "target"}, {"T4", "target"}, {"T5", "target"}}},
        {"café_mission", 13, "generic", "basker/bigStash",
         {{"T1", "witness", true}, {"T2", "target", true}, {"T3", "witness", true}}},
        {"restaurant_mission", 14, "", "",
         {{"T1", "witness", true}, {"T2", "witness", true}, {"T3", "target", true}, {"T4", "witness", true},
          {"T5", "witness", true}, {"T6", "witness", true}, {"T7", "witness", true}}},
        {"billboard_mission", 16, "", "", {{"T1", "target"}}},
        {"motorGarage_mission", 18, "generic", "blondebackcap/default",
         {{"T1", "target", true, "left"}, {"T2", "witness", true}, {"T3", "witness", true}}},
        {"helipad_mission", 19, "generic", "blondeWavy/hans",
         {{"T1", "target", true}, {"T2", "witness", true, "right"}, {"T3", "witness", true, "right"}}},
        {"office2_mission", 20, "generic", "pedoHair/pedoGlasses",
         {{"T1", "witness", true}, {"T2", "target", true}, {"T3", "witness", true}, {"T4", "witness", true}}},
        {"trainstation_mission", 21, "generic", "ponyBrown/girlBasic",
         {{"T1", "witness", true, "right"}, {"T2", "witness", true, "right"}, {"T3", "witness", true, "right"},
          {"T4", "target", true, "right"}, {"T5", "witness", true, "right"}, {"T6", "witness", true, "right"}}},
        {"graffiti_mission", 23, "", "", {{"T1", "target", true}, {"T2", "target", true}}},
        {"airfield_mission", 24, "", "",
         {{"T1", "target", true}, {"T2", "target", true}, {"T3", "target", true}, {"T4", "target", true, "left"},
          {"T5", "ally", true, "right"}, {"T6", "ally", true}, {"T7", "ally", true}, {"T8", "ally", true},
          {"T9", "target", true}}},
        {"taichi_mission", 25, "", "", {{"T1", "target", true}}},
        {"dj_mission", 26, "generic", "none/glassesDJ", {{"T1", "target", true}}},
        {"circularSaw_mission", 27, "", "", {{"T1", "target"}, {"T2", "witness", true, "right"}}},
        {"golfCourse_mission", 28, "", "", {{"T1", "target", true, "left"}, {"T2", "witness", true, "right"}}},
    };
    return scenes;
}

// A new player for each row keeps one scene's state out of the next. A failed EXPECT lets the loop
// go on, while a failed ASSERT leaves the test body, so the rows after it are not run.
TEST(StoryScenes, EachLabelStagesItsFrameObjectiveAndActorsInOrder) {
    for (const StagedScene& scene : stagedScenes()) {
        SCOPED_TRACE(scene.label);
        GameTestPlayer p;
        p.runToHub();
        // No shot is fired in this test, so distance and wind are left at their defaults.
        p.startMission({.label = scene.label});
        p.advanceFrames(3);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive) << "staged and ignited without an error";
        auto& holder = p.get<mission_holder_209>("root.scene_holder.mission_holder");
        EXPECT_EQ(holder.currentFrame(), scene.frame);
        EXPECT_EQ(holder.currentFrameLabel(), scene.label);
        // An empty objective stands for the label: artstudio_mission expects its own name, while
        // café_mission expects "generic".
        EXPECT_EQ(m.missionObjectiveInfoID, scene.objective.empty() ? scene.label : scene.objective);
        if (!scene.looks.empty()) {
            // For café_mission the hat "basker" and the face "bigStash" join to "basker/bigStash".
            // The "none" in dj_mission's row is text that the hat must really hold, not a missing
            // value.
            EXPECT_EQ(m.target_looksIDObject.get("hat").toString() + "/" + m.target_looksIDObject.get("face").toString(),
                      scene.looks);
        }
        // The names are compared as whole lists, so a missing, extra or swapped actor fails here.
        // The loop below looks records up by name and could not notice a wrong order or an extra
        // actor.
        std::vector<std::string> order;
        for (size_t i = 0; i < m.targetArray.asArray().size(); ++i) order.push_back(m.targetArray.at(i).toString());
        std::vector<std::string> expected;
        for (const StagedRecord& r : scene.records) expected.push_back(r.name);
        EXPECT_EQ(order, expected);
        for (const StagedRecord& r : scene.records) {
            SCOPED_TRACE(r.name);
            const platform::Value record = m.ObjectTargets.get(r.name);
            // The field checks below need a real record, so a name without one ends the test here.
            ASSERT_TRUE(record.isObject());
            EXPECT_EQ(record.get("targetType").toString(), r.targetType);
            EXPECT_EQ(record.get("isGeneric").toBoolean(), r.generic);
            if (!r.runDirection.empty()) {
                EXPECT_EQ(record.get("runDirection").toString(), r.runDirection);
            }
        }
        EXPECT_FALSE(m.missionResult.has_value()) << "nothing decided yet";
    }
}

// The ambience each scene plays as it starts: the alley's unless listed here;
// the fair and the DJ's stage have none of their own.
std::string storyAmbience(const std::string& label) {
    static const std::map<std::string, std::string> others = {
        {"jetpack_mission", "Amb_WaterFront.mp3"},     {"office_mission", "Amb_MainStreets.mp3"},
        {"battingCage_mission", "Amb_Birds.mp3"},      {"eatingContest_mission", "Amb_Birds.mp3"},
        {"bbq_mission", "Amb_Birds.mp3"},              {"wreckingBall_mission", "Amb_Construction.mp3"},
        {"swimjump_mission", "Amb_Birds.mp3"},         {"tivoli_mission", ""},
        {"taichi_mission", "Amb_WaterFront.mp3"},      {"dj_mission", ""},
        {"circularSaw_mission", "Amb_Birds.mp3"},      {"golfCourse_mission", "Amb_Birds.mp3"}};
    // An unlisted label and a listed empty string differ: artstudio_mission is not in the map and
    // gives Amb_Alleyway.mp3, while dj_mission is found with "" and expects none of the ambience
    // files to play.
    const auto found = others.find(label);
    return found == others.end() ? "Amb_Alleyway.mp3" : found->second;
}

TEST(StoryScenes, EachSceneStartsItsOwnAmbience) {
    // Each ambience file has its own length, so a busy voice tells which one plays.
    const std::vector<std::pair<std::string, int>> files = {{"Amb_Alleyway.mp3", 601000},
                                                            {"Amb_WaterFront.mp3", 602000},
                                                            {"Amb_MainStreets.mp3", 603000},
                                                            {"Amb_Birds.mp3", 604000},
                                                            {"Amb_Construction.mp3", 605000}};
    // Made once, outside the loop, so that each scene's sound system reads the same five files.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "sound");
    for (const auto& [file, ms] : files)
        std::ofstream(assets.path() / "sound" / file, std::ios::binary) << testing_support::wavBytes(ms);
    for (const StagedScene& scene : stagedScenes()) {
        SCOPED_TRACE(scene.label);
        GameTestPlayer p;
        p.runToHub();
        auto& sounds = p.runtime().service<platform::SoundSystem>();
        auto backend = std::make_unique<platform::SilentAudioBackend>(64);
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The sound system owns the backend from then on, so the pointer may be used only while
        // this player lives and keeps that backend.
        platform::SilentAudioBackend* silent = backend.get();
        sounds.useBackend(std::move(backend));
        // The backend and the asset root must both be set before startMission, since the ambience
        // begins with the scene.
        sounds.setAssetRoot(assets.str());
        p.startMission({.label = scene.label});
        p.advanceFrames(3);
        ASSERT_TRUE(p.main().missionLive);
        std::vector<std::string> playing;
        for (const auto& v : silent->voices())
            for (const auto& [file, ms] : files)
                if (v.durationMs == ms) playing.push_back(file);
        const std::string expected = storyAmbience(scene.label);
        // The whole list is compared, so a second ambience, or the same one started twice, fails
        // as well as a missing one. An empty expectation becomes an empty list, not a list holding
        // "".
        EXPECT_EQ(playing, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
}

}  // namespace
