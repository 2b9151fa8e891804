/*
 * Runs a real game against a temporary save directory and checks how stored progress is brought up
 * to date, repaired and written back. Some tests put JSON on disk before startGame, so the launch
 * itself does the loading and upgrading, and then read the fields of MainTimeline. Others start
 * the game first, change fields in memory and call a single step such as loadWeapons or
 * adjustSaveForAddedObjects directly. Lists and rifles are compared as JSON text, so one
 * comparison covers length, order and values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "core/SaveFileSupport.h"
#include "core/SaveLoad.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace longshot {
namespace {

using platform::Value;
using platform::ValueJson;
using testing_support::GameTestPlayer;
using testing_support::LogCapture;
using testing_support::TempDir;
using save_files::writeSave;

// A save has to be in the directory before this call, because launch reads it. The game is
// returned even when the start-up frame was not reached; the test is then already marked as
// failed.
std::unique_ptr<GameTestPlayer> startGame(const TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    auto game = std::make_unique<GameTestPlayer>(options);
    // Up to the start-up frame, which loads the save and brings it up to date.
    game->launch();
    // The limit of 100 frames makes a start that never gets to frame 32 end in a failed test
    // instead of an endless loop.
    for (int i = 0; i < 100 && game->root().currentFrameInTimeline() < 32; ++i) game->advanceFrames(1);
    if (game->root().currentFrameInTimeline() < 32) ADD_FAILURE() << "the start-up frame was not reached";
    return game;
}

// The check does not stop the test, since a function that returns a value cannot use ASSERT_TRUE;
// after a parse error the caller still gets parsed.value.
Value savedJson(const std::string& text) {
    ValueJson::ParseResult parsed = ValueJson::parse(text);
    EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
    return parsed.value;
}

std::string savedText(const Value& v) { return ValueJson::stringify(v); }

Weapon& rifle(MainTimeline& m, std::size_t i) { return *(*m.wpnObjectArray)[i]; }

// owned, equipped, stock, frame, scope, mag
std::string state(const Weapon& w) {
    // Same order as an entry of wpnSavesArray, so the result can be compared directly with the
    // text of a stored entry.
    return savedText(Value::array({w.owned, w.equipped, w.stock_lvl, w.frame_lvl, w.scope_lvl, w.mag_lvl}));
}

// The save lacks the third cutscene, the mission scores, the version and the dealer levels, and
// each must be filled in while the stored money and played cutscenes survive.
TEST(SaveMigration, AnOlderSaveIsBroughtUpToDateAtStartUp) {
    TempDir dir;
    writeSave(dir, R"({"saved":true,"money":5000,"totalProgress":0,)"
                   R"("dprogressArray":[4,3,2,1,0,0],)"
                   R"("cutscenes_mainStory":[{"CutsceneID":"cutscene_intro","triggerNr":0,"alreadyPlayed":true},)"
                   R"({"CutsceneID":"cutscene_2","triggerNr":20,"alreadyPlayed":true}],)"
                   R"("tutorialGuides":{"firstMission":true}})");
    auto game = startGame(dir);
    MainTimeline& m = game->main();

    // Stops here if the save was not taken up, as the checks below would then be looking at a new
    // game.
    ASSERT_TRUE(m.gameSaved);
    EXPECT_EQ(m.money, 5000);
    const auto& cutscenes = m.cutscenes_mainStory.asArray();
    ASSERT_EQ(cutscenes.size(), 3u);
    EXPECT_EQ(cutscenes[0].get("alreadyPlayed").toBoolean(), true);
    EXPECT_EQ(cutscenes[2].get("CutsceneID").toString(), "cutscene_3");
    EXPECT_EQ(cutscenes[2].get("triggerNr").toNumber(), 30);
    EXPECT_FALSE(cutscenes[2].get("alreadyPlayed").toBoolean());
    EXPECT_EQ(savedText(m.missionsScoreArray), "[]");
    EXPECT_EQ(m.minimumVersionNumber, "1.0.0");
    // The stored total of 0 is worked out again from dprogressArray. Its entries 4, 3, 2, 1, 0, 0
    // add up to 10 but 9 is expected, so a plain sum of the list would not pass.
    EXPECT_EQ(m.totalProgress, 9);
    EXPECT_EQ(savedText(m.dealer_levels), "[1,1,1,1,1]");
}

TEST(SaveMigration, ASaveWithoutTheLevelCheckTakesItsExperienceAsChecked) {
    struct Case {
        const char* save;
        int checked;
    };
    // With no xpLevelChecked the 480 xp counts as already checked; a stored 120 stays 120 although
    // xp is higher.
    for (const Case c : {Case{R"({"saved":true,"xp":480})", 480}, Case{R"({"saved":true,"xp":480,"xpLevelChecked":120})", 120}}) {
        TempDir dir;
        writeSave(dir, c.save);
        auto game = startGame(dir);
        EXPECT_EQ(game->main().xpLevelChecked, c.checked) << c.save;
    }
}

// Only the tail is filled, with 1 for dealer levels up to five entries and 0 for progress up to
// six: [2,1,3] becomes [2,1,3,1,1]. Lists that are already longer are not cut.
TEST(SaveMigration, ShortListsArePadded) {
    struct Case {
        const char* name;
        const char* dealerLevels;
        const char* progress;
        const char* paddedLevels;
        const char* paddedProgress;
    };
    const std::vector<Case> cases = {
        {"three dealer levels", "[2,1,3]", "[0,0,0,1,0,0]", "[2,1,3,1,1]", "[0,0,0,1,0,0]"},
        {"four progress entries", "[1,1,1,1,1]", "[5,2,0,1]", "[1,1,1,1,1]", "[5,2,0,1,0,0]"},
        {"empty lists", "[]", "[]", "[1,1,1,1,1]", "[0,0,0,0,0,0]"},
        {"longer lists stay", "[3,2,3,1,2,1]", "[1,1,1,1,1,1,9]", "[3,2,3,1,2,1]", "[1,1,1,1,1,1,9]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The total of 3 is not zero, so it must not be recalculated, not even for the empty list
        // that is padded to six zeros.
        writeSave(dir, std::string(R"({"saved":true,"totalProgress":3,"dealer_levels":)") + c.dealerLevels +
                           R"(,"dprogressArray":)" + c.progress + "}");
        auto game = startGame(dir);
        MainTimeline& m = game->main();
        EXPECT_EQ(savedText(m.dealer_levels), c.paddedLevels);
        EXPECT_EQ(savedText(m.dprogressArray), c.paddedProgress);
        EXPECT_EQ(m.totalProgress, 3) << "a stored total stands";
    }
}

TEST(SaveMigration, ChangesNothingOnANewGame) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    ASSERT_FALSE(m.gameSaved);
    // Snapshots are taken as text, so a list changed in place by the call cannot change the
    // "before" side too.
    const std::vector<std::string> before = {savedText(m.cutscenes_mainStory), savedText(m.missionsScoreArray),
                                             savedText(m.dealer_levels), savedText(m.dprogressArray),
                                             *m.minimumVersionNumber, std::to_string(m.totalProgress)};
    m.adjustSaveForAddedObjects();
    const std::vector<std::string> after = {savedText(m.cutscenes_mainStory), savedText(m.missionsScoreArray),
                                            savedText(m.dealer_levels), savedText(m.dprogressArray),
                                            *m.minimumVersionNumber, std::to_string(m.totalProgress)};
    EXPECT_EQ(after, before);
    // Equal text would also accept a copy; comparing pointers shows that the third entry is still
    // the cutsceneObject3 record itself.
    EXPECT_EQ(m.cutscenes_mainStory.at(2).objectPtr(), m.cutsceneObject3.objectPtr());
}

// The start has already run the upgrade once, so the damage is done in memory afterwards and the
// step is called again by hand.
TEST(SaveMigration, RepairsNullListsAndVersion) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    m.dealer_levels = Value::null();
    m.missionsScoreArray = Value::null();
    m.minimumVersionNumber.reset();
    // Three entries, but the third is null, so a check of the length alone would miss that
    // cutscene_3 is absent. The null stays and the record is appended at index 3.
    m.cutscenes_mainStory = savedJson(R"([{"CutsceneID":"cutscene_intro"},{"CutsceneID":"cutscene_2"},null])");
    m.dprogressArray = savedJson("[2,2,2,1,0,0]");
    m.totalProgress = 0;

    m.adjustSaveForAddedObjects();

    EXPECT_EQ(savedText(m.dealer_levels), "[1,1,1,1,1]");
    EXPECT_EQ(savedText(m.missionsScoreArray), "[]");
    EXPECT_EQ(m.minimumVersionNumber, "1.0.0");
    EXPECT_EQ(m.totalProgress, 6);
    ASSERT_EQ(m.cutscenes_mainStory.asArray().size(), 4u) << "exactly one record is appended";
    EXPECT_EQ(m.cutscenes_mainStory.at(3).objectPtr(), m.cutsceneObject3.objectPtr());
}

TEST(SaveWeapons, PacksEveryRifleInCatalogueOrder) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    ASSERT_EQ(m.wpnObjectArray->size(), 10u);
    rifle(m, 0).equipped = false;
    rifle(m, 3).owned = true;
    rifle(m, 3).equipped = true;
    // The four levels differ from each other, so two swapped fields would show in the packed
    // entry. The 5 is above the highest level loading accepts, yet packing writes it unchanged.
    rifle(m, 3).stock_lvl = 2;
    rifle(m, 3).frame_lvl = 3;
    rifle(m, 3).scope_lvl = 4;
    rifle(m, 3).mag_lvl = 5;
    // Holds on to the list from before the call, for the pointer comparison below.
    const Value saves = m.wpnSavesArray;

    m.saveWeapons();

    ASSERT_TRUE(m.wpnSavesArray.isArray());
    EXPECT_EQ(m.wpnSavesArray.arrayPtr(), saves.arrayPtr()) << "the same list stays in place";
    ASSERT_EQ(m.wpnSavesArray.asArray().size(), 10u);
    EXPECT_EQ(savedText(m.wpnSavesArray.at(0)), "[true,false,1,1,1,1]");
    EXPECT_EQ(savedText(m.wpnSavesArray.at(3)), "[true,true,2,3,4,5]");
    EXPECT_EQ(savedText(m.wpnSavesArray.at(9)), "[false,false,1,1,1,1]");

    // A second call that appended instead of replacing would leave 20 entries.
    m.saveWeapons();
    EXPECT_EQ(m.wpnSavesArray.asArray().size(), 10u) << "repacking replaces the entries";
}

TEST(SaveWeapons, RiflesComeBackInTheNextRun) {
    TempDir dir;
    {
        auto game = startGame(dir);
        MainTimeline& m = game->main();
        rifle(m, 0).equipped = false;
        rifle(m, 4).owned = rifle(m, 4).equipped = true;
        rifle(m, 4).scope_lvl = 3;
        m.wpnInArrayEquippedID = 4;
        // saveWeapons is not called here, so the rifles come back only if saving the game also
        // packs their current fields.
        m.saveGame();
    }
    // The first game is destroyed at the end of the block above, so this one can know the rifles
    // only from the directory.
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    EXPECT_EQ(state(rifle(m, 0)), "[true,false,1,1,1,1]");
    EXPECT_EQ(state(rifle(m, 4)), "[true,true,1,1,3,1]");
    EXPECT_EQ(m.wpnInArrayEquippedID, 4);
}

TEST(SaveWeapons, StoredListsShorterOrLongerThanTheCatalogue) {
    struct Case {
        const char* name;
        std::size_t entries;
        int equippedAfter;
    };
    const std::vector<Case> cases = {
        {"shorter: only those rifles, the equipped rifle stays", 2, 3},
        {"as long", 10, 3},
        {"longer: every rifle, the first rifle equipped", 12, 0},
    };
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    // Taken before the loop, because the cases share one game and the longer lists overwrite rifle
    // 5.
    const std::string catalogued = state(rifle(m, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.wpnSavesArray = Value::array();
        // The stock level runs 2, 3, 4, 2 and so on, never 1, so a loaded rifle can be told from
        // one still at the reset value. All levels lie within 1 to 4 and are not clamped.
        for (std::size_t i = 0; i < c.entries; ++i)
            m.wpnSavesArray.push(Value::array({true, false, int(i % 3) + 2, 2, 3, 4}));
        m.wpnInArrayEquippedID = 3;
        for (std::size_t i = 0; i < 10; ++i) rifle(m, i).stock_lvl = 1;

        m.loadWeapons();

        for (std::size_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            if (i < c.entries) {
                EXPECT_EQ(state(rifle(m, i)), savedText(m.wpnSavesArray.at(i)));
            } else {
                EXPECT_EQ(rifle(m, i).stock_lvl, 1);
            }
        }
        EXPECT_EQ(m.wpnInArrayEquippedID, c.equippedAfter);
        // Holds only for the two-entry case, which must stay first: after a longer list, rifle 5
        // would no longer be in its catalogue state.
        if (c.entries <= 5) {
            EXPECT_EQ(state(rifle(m, 5)), catalogued);
        }
    }
}

TEST(SaveWeapons, EntriesOfTheWrongShape) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    const std::vector<std::string> catalogued = {state(rifle(m, 1)), state(rifle(m, 2)), state(rifle(m, 3)),
                                                 state(rifle(m, 4))};
    // Entry 0 gives "3" as 3 and 2.9 as 2, while its null and absent levels leave 1. Entries 1 to
    // 4 are not lists, so their rifles stay untouched. In entry 5, 1 and 0 read as true and false,
    // -4 is raised to 1 and 1e12 lowered to 4.
    m.wpnSavesArray = savedJson(R"([[true,true,"3",2.9,null],null,"junk",{"0":true},7,[1,0,-4,1e12,[2],{"a":1}]])");
    m.wpnInArrayEquippedID = 0;
    LogCapture log;

    m.loadWeapons();

    EXPECT_EQ(state(rifle(m, 0)), "[true,true,3,2,1,1]") << "missing levels keep the catalogue's level 1";
    EXPECT_EQ(state(rifle(m, 1)), catalogued[0]);
    EXPECT_EQ(state(rifle(m, 2)), catalogued[1]);
    EXPECT_EQ(state(rifle(m, 3)), catalogued[2]);
    EXPECT_EQ(state(rifle(m, 4)), catalogued[3]);
    EXPECT_EQ(state(rifle(m, 5)), "[true,false,1,4,1,1]") << "levels stay within 1 to 4; a list is no level";
    // The space after the number keeps "entry 1" from matching a line about entry 10.
    for (const char* entry : {"entry 1 ", "entry 2 ", "entry 3 ", "entry 4 "})
        EXPECT_TRUE(log.mentions(entry)) << entry << "\n" << log.text();
}

TEST(SaveWeapons, AnEquippedRifleOutsideTheCatalogueFallsBackToTheFirst) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    // One below the first index, one past the last of ten rifles, and the largest int, where
    // adding 1 would overflow.
    for (int id : {-1, 10, 2147483647}) {
        SCOPED_TRACE(id);
        // An empty list rules out the other way to reach 0, a stored list longer than the
        // catalogue.
        m.wpnSavesArray = Value::array();
        m.wpnInArrayEquippedID = id;
        // A new capture for each id, so each fallback has to log its own line.
        LogCapture log;
        m.loadWeapons();
        EXPECT_EQ(m.wpnInArrayEquippedID, 0);
        EXPECT_TRUE(log.mentions("wpnInArrayEquippedID")) << log.text();
    }
}

TEST(SaveWeapons, LoadLocalDoesNothingWithoutASave) {
    TempDir dir;
    auto game = startGame(dir);
    MainTimeline& m = game->main();
    // Puts 1 straight into the shared data, apart from the game's own money field, so the amount
    // shows whether loadLocal read it.
    platform::SharedObject::getLocal(SaveLoad::NAME)->data().set("money", 1);
    m.gameSaved = false;
    m.money = 2500;
    m.loadLocal();
    EXPECT_EQ(m.money, 2500);
    // Only the flag changes between the two calls. The second one loading 1 proves that the data
    // was there to be read the first time.
    m.gameSaved = true;
    m.loadLocal();
    EXPECT_EQ(m.money, 1);
}

}  // namespace
}  // namespace longshot
