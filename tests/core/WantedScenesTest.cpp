/*
 * Checks the built-in scene layouts and the tables of excluded looks against facts written down
 * here. The fixture plays a game to the hub, and its accessors read the layouts out of the main
 * timeline. The tests go from the outside in: first the list of scenes, then the fields that every
 * record shares, then single places and props, then the background pictures. The last ones cover
 * the face and hat tables and the function that pairs them. Indexes in code count from 0, while
 * the tables of single cases count from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Instag_0.h"
#include "core/MainTimeline.h"
#include "core/Olga_Square_0.h"
#include "core/Pond_Park_0.h"
#include "platform/display/Bitmap.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

using Keys = std::vector<std::string>;

// Compared as a list, so the order of the keys counts as well as their names. A field added to the
// place records has to be added here at the same position.
const Keys kPlaceKeys = {"type",   "x",      "y",       "scale",   "layer",  "direction",     "idleID",
                         "hatID",  "faceID", "gender",  "walkID",  "deathID", "reactID",      "reactX",
                         "reactY", "moveX",  "moveY",   "endMoveIdleID", "mustMove", "isTarget"};
const Keys kPropKeys = {"type", "x", "y", "layer", "objectID", "name"};

// The expected outline of one layout. The indexes in mustMove count from 0, so 18 is the last of
// 19 places.
struct SceneFacts {
    const char* mapName;
    const char* ambience;
    const char* picture;
    size_t places;
    size_t props;
    std::set<size_t> mustMove;  // indexes of the places that always walk
};

// In the order of wantedScenesArray: the same index is used for this list and for the game's list,
// so a scene moved in one must be moved in the other.
const std::vector<SceneFacts> kScenes = {
    {"map_olgaSquare", "Ambience_MainStreetsSound", "Olga_Square_0", 19, 27, {14, 15, 16, 17, 18}},
    {"map_instacorner", "Amb_Alleyway", "Instag_0", 11, 23, {8}},
    {"map_pondPark", "Amb_Alleyway", "Pond_Park_0", 13, 3, {7, 8, 12}},
};

Keys keysOf(const Value& record) { return record.asObject().keys(); }

// GoogleTest builds a new fixture, and so a new player, for each test. A test may therefore
// overwrite the game's tables without affecting the next one.
class WantedScenes : public ::testing::Test {
protected:
    void SetUp() override { player.runToHub(); }

    MainTimeline& main() { return player.main(); }
    Value scene(size_t i) { return main().wantedScenesArray.at(i); }
    // Both indexes count from 0; callers that hold a place number counted from 1 subtract 1 first.
    Value place(size_t sceneIndex, size_t i) { return scene(sceneIndex).get("posArray").at(i); }
    Value prop(size_t sceneIndex, size_t i) { return scene(sceneIndex).get("objectArray").at(i); }

    GameTestPlayer player;
};

TEST_F(WantedScenes, ListHoldsTheThreeLayoutsInOrder) {
    const Value& list = main().wantedScenesArray;
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.asArray().size(), 3u);
    EXPECT_TRUE(Value::strictEquals(list.at(0), main().wantedScene2));
    EXPECT_TRUE(Value::strictEquals(list.at(1), main().wantedScene3));
    EXPECT_TRUE(Value::strictEquals(list.at(2), main().wantedScene5));

    for (size_t i = 0; i < kScenes.size(); ++i) {
        SCOPED_TRACE(kScenes[i].mapName);
        const Value layout = scene(i);
        EXPECT_EQ(keysOf(layout), (Keys{"map_name", "ambience", "bgBD", "posArray", "objectArray"}));
        const Value mapName = layout.get("map_name");
        // The map name is stored as a list with one entry, not as a plain string, so its type and
        // length are checked before the entry is read.
        ASSERT_TRUE(mapName.isArray());
        ASSERT_EQ(mapName.asArray().size(), 1u);
        EXPECT_EQ(mapName.at(0).toString(), kScenes[i].mapName);
        EXPECT_EQ(layout.get("ambience").toString(), kScenes[i].ambience);
        EXPECT_EQ(layout.get("bgBD").toString(), kScenes[i].picture);
        EXPECT_EQ(layout.get("posArray").asArray().size(), kScenes[i].places);
        EXPECT_EQ(layout.get("objectArray").asArray().size(), kScenes[i].props);
    }
}

TEST_F(WantedScenes, EveryPlaceAndPropHasItsFieldsInOrderAndTheConstantValues) {
    for (size_t s = 0; s < kScenes.size(); ++s) {
        SCOPED_TRACE(kScenes[s].mapName);
        std::set<size_t> mustMove;
        for (size_t i = 0; i < kScenes[s].places; ++i) {
            SCOPED_TRACE("place " + std::to_string(i + 1));
            const Value row = place(s, i);
            // Stops the test at the first record of a different shape, since the value checks
            // below would mean little for it.
            ASSERT_EQ(keysOf(row), kPlaceKeys);
            EXPECT_EQ(row.get("type").toString(), "target");
            EXPECT_TRUE(row.get("hatID").isNull());
            EXPECT_TRUE(row.get("faceID").isNull());
            EXPECT_TRUE(row.get("gender").isNull());
            EXPECT_EQ(row.get("walkID").toString(), "walkDefault");
            EXPECT_EQ(row.get("reactID").toString(), "reactDefault");
            // Strict comparison asks for a real false; null or 0 would not do.
            EXPECT_TRUE(Value::strictEquals(row.get("isTarget"), false));
            ASSERT_TRUE(row.get("mustMove").isBool());
            // Collects the indexes that walk, to be compared as a whole set after the loop. That
            // catches a missing walker as well as one too many.
            if (row.get("mustMove").asBool()) mustMove.insert(i);
            for (const char* number : {"x", "y", "scale", "layer", "reactX", "reactY", "moveX", "moveY"})
                EXPECT_TRUE(row.get(number).isNumber()) << number;
        }
        EXPECT_EQ(mustMove, kScenes[s].mustMove);
        for (size_t i = 0; i < kScenes[s].props; ++i) {
            SCOPED_TRACE("prop " + std::to_string(i + 1));
            const Value row = prop(s, i);
            ASSERT_EQ(keysOf(row), kPropKeys);
            EXPECT_EQ(row.get("type").toString(), "object");
        }
    }
}

TEST_F(WantedScenes, SpotPlacesMatchTheLayouts) {
    struct Case {
        size_t scene, place;  // place counted from 1
        double x, y, scale, layer;
        const char* direction;
        const char* idleID;
        const char* deathID;
        double reactX, reactY, moveX, moveY;
        const char* endMoveIdleID;
        bool mustMove;
    };
    // Samples, not the full layouts: they include the first and the last place of each scene.
    // Places 15 and 17 of the first scene differ in their layer alone, 32 against 34, so a mix-up
    // of the two would show there.
    const std::vector<Case> cases = {
        {0, 1, -4, -172, 0.12, 21, "right", "leanWall", "fallKneesDeath", 686, -310, -760, 16, "idle1", false},
        {0, 8, -220, 170, 0.12, 61, "right", "juggling", "jugglingDeath", -690, 274, -324, 206, "juggling", false},
        {0, 15, -600, 168, 0.12, 32, "right", "idle1", "default", -700, 220, 700, -200, "idle1", true},
        {0, 17, -600, 168, 0.12, 34, "right", "idle1", "default", -700, 220, 700, -200, "idle1", true},
        {0, 19, 610, -308, 0.12, 23, "left", "idle1", "default", -601, 1, -601, 0, "idle1", true},
        {1, 1, -486, -185, 0.2, 1, "right", "leanWall", "fallKneesDeath", 63, -392, -460, -136, "smoking", false},
        {1, 9, 105, 24, 0.2, 113, "right", "idle1", "default", 620, 210, 432, 128, "idle3", true},
        {1, 10, 335, 60, 0.2, 101.1, "left", "leanWall", "fallForwardDeath", 620, 156, 219, 20, "leanWall", false},
        {1, 11, 338, 205, 0.2, 115, "left", "onPhone", "default", 636, 290, 0, 73, "onPhone", false},
        {2, 1, 126, 149, 0.16, 90, "right", "onPhone", "default", 650, 284, 376, 205, "onPhone", false},
        {2, 7, -338, -102, 0.15, 51, "left", "leanWall", "fallForwardDeath", -620, -124, -338, -102, "idle1", false},
        {2, 8, -292, 2, 0.16, 53, "right", "idle1", "default", 650, 242, -292, 2, "idle1", true},
        {2, 9, 640, 247, 0.16, 52, "left", "idle1", "default", 650, 242, -195, -19, "waiting", true},
        {2, 13, 610, -250, 0.16, 41, "left", "idle1", "default", 610, -250, 35, -192, "standingnewspaper", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kScenes[c.scene].mapName) + " place " + std::to_string(c.place));
        // Place 19 of the first scene becomes index 18, which is also the last walker in kScenes;
        // its row here says mustMove too.
        const Value row = place(c.scene, c.place - 1);
        EXPECT_EQ(row.get("x").toNumber(), c.x);
        EXPECT_EQ(row.get("y").toNumber(), c.y);
        // Exact comparison works for fractions such as 0.12, because the same decimal text gives
        // the same double on both sides and nothing is calculated in between.
        EXPECT_EQ(row.get("scale").toNumber(), c.scale);
        EXPECT_EQ(row.get("layer").toNumber(), c.layer);
        EXPECT_EQ(row.get("direction").toString(), c.direction);
        EXPECT_EQ(row.get("idleID").toString(), c.idleID);
        EXPECT_EQ(row.get("deathID").toString(), c.deathID);
        EXPECT_EQ(row.get("reactX").toNumber(), c.reactX);
        EXPECT_EQ(row.get("reactY").toNumber(), c.reactY);
        EXPECT_EQ(row.get("moveX").toNumber(), c.moveX);
        EXPECT_EQ(row.get("moveY").toNumber(), c.moveY);
        EXPECT_EQ(row.get("endMoveIdleID").toString(), c.endMoveIdleID);
        EXPECT_EQ(row.get("mustMove").asBool(), c.mustMove);
    }
}

TEST_F(WantedScenes, SpotPropsMatchTheLayouts) {
    struct Case {
        size_t scene, prop;  // prop counted from 1
        double x, y, layer;
        const char* objectID;
        const char* name;
    };
    // An objectID can repeat within a scene while the name tells the props apart: props 14 and 23
    // of the first scene are both "olga_bench", named "olga_bench1" and "olga_bench6".
    const std::vector<Case> cases = {
        {0, 1, -568, -320, 10, "olga_leftBuilding", "olga_leftBuilding"},
        {0, 14, 167, 55, 70, "olga_bench", "olga_bench1"},
        {0, 23, 386, 207, 100, "olga_bench", "olga_bench6"},
        {0, 27, 489, 62, 50, "olga_tree1", "olga_tree12"},
        {1, 1, -516, -356, 10, "instag_tree2", "instag_tree21"},
        {1, 2, -180, -475, 10, "instag_tree2", "instag_ tree22"},
        {1, 23, -568, -27, 130, "instag_stuffInFront", "instag_stuffInFront"},
        {2, 1, -568, -320, 100, "pondPark_front", "pondPark_front"},
        {2, 2, -568, -39.5, 80, "pondPark_trees", "pondPark_trees"},
        {2, 3, -431, -154, 60, "pondPark_bushes", "pondPark_bushes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kScenes[c.scene].mapName) + " prop " + std::to_string(c.prop));
        const Value row = prop(c.scene, c.prop - 1);
        EXPECT_EQ(row.get("x").toNumber(), c.x);
        EXPECT_EQ(row.get("y").toNumber(), c.y);
        EXPECT_EQ(row.get("layer").toNumber(), c.layer);
        EXPECT_EQ(row.get("objectID").toString(), c.objectID);
        EXPECT_EQ(row.get("name").toString(), c.name);
    }
}

TEST_F(WantedScenes, BackgroundsAreSmoothedLibraryPicturesOfTheStageSize) {
    // Gathers the address of each scene's picture. Three entries at the end mean that no two
    // scenes share one Bitmap.
    std::set<const platform::DisplayObject*> seen;
    for (size_t i = 0; i < kScenes.size(); ++i) {
        SCOPED_TRACE(kScenes[i].mapName);
        const auto shown = main().wantedSceneBackground(scene(i));
        // The function returns a general display object; the cast gives null for any other kind,
        // which the next check turns into a failure.
        const auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(shown);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(main().wantedSceneBackground(scene(i)), shown);  // one Bitmap per scene, reused
        seen.insert(shown.get());
        EXPECT_TRUE(bitmap->smoothing);
        EXPECT_EQ(bitmap->pixelSnapping, "auto");
        ASSERT_TRUE(bitmap->bitmapData);
        const platform::BitmapData& data = *bitmap->bitmapData;
        EXPECT_EQ(data.width(), 1136);
        EXPECT_EQ(data.height(), 640);
        EXPECT_TRUE(data.transparent());
        // The library picture, drawn: opaque, not the white fill of a bare
        // BitmapData, and not one flat colour.
        const uint32_t topLeft = data.getPixel32(0, 0), bottomRight = data.getPixel32(1135, 639);
        EXPECT_EQ(topLeft >> 24, 0xFFu);
        EXPECT_EQ(bottomRight >> 24, 0xFFu);
        EXPECT_NE(topLeft, 0xFFFFFFFFu);
        EXPECT_NE(topLeft, bottomRight);
        // 568, 320 is the middle of the picture. A frame of one colour with two differing corners
        // would pass the check above but not this one.
        EXPECT_NE(data.getPixel32(568, 320), topLeft);
        EXPECT_FALSE(data.placeholderLabel.empty());
    }
    EXPECT_EQ(seen.size(), 3u);
    // The size and pixel checks would also pass with two pictures swapped; the class of the bitmap
    // data ties each scene to its own.
    EXPECT_TRUE(std::dynamic_pointer_cast<longshot::Olga_Square_0>(
        std::dynamic_pointer_cast<platform::Bitmap>(main().wantedSceneBackground(scene(0)))->bitmapData));
    EXPECT_TRUE(std::dynamic_pointer_cast<longshot::Instag_0>(
        std::dynamic_pointer_cast<platform::Bitmap>(main().wantedSceneBackground(scene(1)))->bitmapData));
    EXPECT_TRUE(std::dynamic_pointer_cast<longshot::Pond_Park_0>(
        std::dynamic_pointer_cast<platform::Bitmap>(main().wantedSceneBackground(scene(2)))->bitmapData));
    // An unknown picture name and a null scene both give a null pointer, so callers have to test
    // the result before they show it.
    EXPECT_EQ(main().wantedSceneBackground(Value::object({{"bgBD", "nothing"}})), nullptr);
    EXPECT_EQ(main().wantedSceneBackground(Value::null()), nullptr);
}

TEST_F(WantedScenes, LooksTablesHoldTheExcludedPairsGroupedByFace) {
    const Value& faces = main().faceArrayExc;
    const Value& hats = main().hatArrayExc;
    const Value& looks = main().looksArrayExc;
    // The three tables run in parallel: entry i of the looks table pairs face i with hat i. Equal
    // lengths are required before the loop below reads them by one index.
    ASSERT_EQ(faces.asArray().size(), 296u);
    ASSERT_EQ(hats.asArray().size(), 296u);
    ASSERT_EQ(looks.asArray().size(), 296u);

    // How many hats each face excludes, faces ascending, hats ascending per face.
    const std::vector<std::pair<int, size_t>> perFace = {
        {3, 19},  {5, 15},  {6, 7},   {7, 10},  {8, 9},   {9, 16},  {10, 17}, {12, 14},
        {15, 17}, {16, 2},  {17, 19}, {18, 26}, {19, 25}, {20, 12}, {21, 9},  {22, 2},
        {23, 11}, {24, 15}, {25, 7},  {27, 7},  {29, 8},  {30, 2},  {31, 7},  {34, 20},
    };
    // Counts runs of equal faces. The expected counts add up to 296, and a face that came back
    // later would open a second run, so matching lists also prove that each face stands in one
    // block.
    std::vector<std::pair<int, size_t>> counted;
    for (size_t i = 0; i < 296; ++i) {
        // The first entry always opens a run, so hats.at(i - 1) is not read at index 0. Hats are
        // compared within one face, and the strict "less than" also rules out the same pair twice.
        const int face = faces.at(i).toInt();
        if (counted.empty() || counted.back().first != face)
            counted.emplace_back(face, 0);
        else
            EXPECT_LT(hats.at(i - 1).toInt(), hats.at(i).toInt()) << "entry " << i;
        ++counted.back().second;

        const Value record = looks.at(i);
        ASSERT_EQ(keysOf(record), (Keys{"face", "hat"}));
        EXPECT_TRUE(Value::strictEquals(record.get("face"), faces.at(i))) << "entry " << i;
        EXPECT_TRUE(Value::strictEquals(record.get("hat"), hats.at(i))) << "entry " << i;
    }
    EXPECT_EQ(counted, perFace);

    // Searches the two tables directly, so the pairs below are tested without using the looks
    // records.
    auto excluded = [&](int face, int hat) {
        for (size_t i = 0; i < 296; ++i)
            if (faces.at(i).toInt() == face && hats.at(i).toInt() == hat) return true;
        return false;
    };
    struct Pair {
        int face, hat;
        bool excluded;
    };
    // Mixes hits with near misses: hat 45 is excluded for face 18 but not for face 19. Faces 4 and
    // 26 have no block in the table, so nothing is excluded for them.
    const std::vector<Pair> pairs = {
        {3, 5, true},   {3, 45, true},  {5, 6, true},    {9, 36, true},  {15, 3, true},   {15, 5, false},
        {18, 45, true}, {19, 45, false}, {19, 44, true}, {21, 32, true}, {29, 41, false}, {29, 42, true},
        {31, 42, false}, {34, 41, true}, {34, 5, false}, {4, 5, false},  {26, 39, false},
    };
    for (const Pair& p : pairs) EXPECT_EQ(excluded(p.face, p.hat), p.excluded) << p.face << "/" << p.hat;
    EXPECT_EQ(faces.at(0).toInt(), 3);
    EXPECT_EQ(hats.at(0).toInt(), 5);
    EXPECT_EQ(faces.at(295).toInt(), 34);
    EXPECT_EQ(hats.at(295).toInt(), 41);
}

TEST_F(WantedScenes, FemaleAttributesAreTheElevenNumbers) {
    const std::vector<int> expected = {15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44};
    std::vector<int> actual;
    for (const Value& v : main().femaleAttributesArray.asArray()) {
        EXPECT_TRUE(v.isNumber());
        actual.push_back(v.toInt());
    }
    // The order is part of the check; the list is not sorted, so it must not be tidied into
    // ascending order.
    EXPECT_EQ(actual, expected);
}

TEST_F(WantedScenes, CreateLooksArrayExcRecordsItsBreadcrumbAndAppendsOnePairPerEntry) {
    MainTimeline& m = main();
    // Small tables replace the game's own, so the result can be told by hand: one record already
    // there plus two pairs gives three.
    m.faceArrayExc = Value::array({7, 9});
    m.hatArrayExc = Value::array({11, 13});
    // Put in beforehand to show that the function appends. If it cleared the list first, this
    // record would be gone; it also means that a repeated call adds the pairs again.
    const Value kept = Value::object({{"face", 1}, {"hat", 2}});
    m.looksArrayExc = Value::array({kept});
    m.createLooksArrayExc();

    EXPECT_EQ(m.lastFuncTag.value_or(""), "createLooksArrayExc");
    const std::string trail = m.lastStackTrace.value_or("");
    // Compares the end of the trail, the last 22 characters, because start-up may have left other
    // tags before it.
    EXPECT_EQ(trail.substr(trail.size() - std::string(" | createLooksArrayExc").size()), " | createLooksArrayExc");

    const platform::ValueArray& looks = m.looksArrayExc.asArray();
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_TRUE(Value::strictEquals(looks[0], kept));
    EXPECT_EQ(looks[1].get("face").toInt(), 7);
    EXPECT_EQ(looks[1].get("hat").toInt(), 11);
    EXPECT_EQ(looks[2].get("face").toInt(), 9);
    EXPECT_EQ(looks[2].get("hat").toInt(), 13);
}

}  // namespace
