// The wanted-scene layouts (places, props, background picture and ambience)
// and the looks tables of generated people.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/Instag_0.h"
#include "core/MainTimeline.h"
#include "core/Olga_Square_0.h"
#include "core/Pond_Park_0.h"
#include "platform/display/Bitmap.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Create.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// One place where an actor can stand. The constant fields of every place
// (type, hat, face, gender, walk, reaction, isTarget) are filled in by placeRecord.
struct PlaceRow {
    // The rows below are filled by position, so a field added or moved here shifts every table.
    // layer is a double so that a place can go between two whole numbers, as 101.1 does between
    // the seats at 101 and 102.
    double x, y, scale, layer;
    const char* direction;
    const char* idleID;
    const char* deathID;
    // Two separate points, each a pair: reactX with reactY and moveX with moveY. Many rows repeat
    // x and y as the move point, such as 242, -13 in the first table, which makes the move end
    // where it began.
    double reactX, reactY, moveX, moveY;
    const char* endMoveIdleID;
    // Set for the rows that start on plain "idle1" and have a move point away from their start.
    bool mustMove;
};

// Here objectID may repeat while name tells the copies apart: "olga_bench" appears six times,
// named "olga_bench1" to "olga_bench6". Rows are filled by position.
struct PropRow {
    double x, y, layer;
    const char* objectID;
    const char* name;
};

// Width and height given to every background picture that wantedLayout creates.
constexpr int kSceneWidth = 1136;
constexpr int kSceneHeight = 640;

// ---- "map_olgaSquare" ---------------------------------------------------

const PlaceRow kOlgaSquarePlaces[] = {
    {-4, -172, 0.12, 21, "right", "leanWall", "fallKneesDeath", 686, -310, -760, 16, "idle1", false},
    {-387, 105, 0.12, 31, "right", "onPhone", "default", -800, 218, 800, -242, "idle1", false},
    {-335, -185, 0.12, 2, "right", "spraying", "slipDeath", -800, -185, -320, -173, "spraying", false},
    {242, -13, 0.12, 51, "left", "onPhone", "slipDeath", 728, 314, 242, -13, "onPhone", false},
    {420, 235, 0.12, 101, "left", "sitting", "sittingDeath", 631, 362, 420, 227, "sitting", false},
    {325, 169, 0.12, 101, "left", "sitting", "sittingDeath", 615, 419, 325, 167, "sitting", false},
    {20, -172, 0.12, 21, "right", "standingnewspaper", "fallForwardDeath", 686, -342, 247, -217, "standingnewspaper", false},
    {-220, 170, 0.12, 61, "right", "juggling", "jugglingDeath", -690, 274, -324, 206, "juggling", false},
    {-420, -220, 0.12, 1, "left", "dance1", "default", -800, -185, -441, -201, "dance1", false},
    {-207, 262, 0.12, 91, "right", "talking", "default", -700, 395, -206, 262, "talking", false},
    {-180, 258, 0.12, 90, "left", "smoking", "default", -700, 395, -180, 258, "smoking", false},
    {69, 217, 0.12, 81, "right", "smartphone", "fallForwardDeath", 324, 402, 153, 140, "smartphone", false},
    {96, 220, 0.12, 82, "left", "smoking", "default", 420, 400, 202, 250, "smoking", false},
    {-466, -90, 0.12, 3, "right", "smoking", "default", -602, -90, -466, -90, "smoking", false},
    {-600, 168, 0.12, 32, "right", "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {-600, 168, 0.12, 33, "right", "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {-600, 168, 0.12, 34, "right", "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {610, -308, 0.12, 22, "left", "idle1", "default", -601, 1, -601, 0, "idle1", true},
    {610, -308, 0.12, 23, "left", "idle1", "default", -601, 1, -601, 0, "idle1", true},
};

// Layers mostly go in tens, which leaves room for people between props: the places at 21 to 23
// fall between the burger joint at 20 and the lamp posts at 30, and the sitters at 101 come just
// after the benches at 100. A changed prop layer has to be checked against the places of the same
// map.
const PropRow kOlgaSquareProps[] = {
    {-568, -320, 10, "olga_leftBuilding", "olga_leftBuilding"},
    {-234, -320, 20, "olga_burgerJoint", "olga_burgerJoint"},
    {-375, -173, 30, "olga_tallLampPost1", "olga_tallLampPost1"},
    {79, -286, 30, "olga_tallLampPost2", "olga_tallLampPost2"},
    {-522, 31, 40, "olga_tree1", "olga_tree1"},
    {-355, -18, 40, "olga_tree2", "olga_tree2"},
    {-199, -66, 40, "olga_tree3", "olga_tree3"},
    {-48, -101, 40, "olga_tree4", "olga_tree4"},
    {507, -333, 40, "olga_rightBuilding", "olga_rightBuilding"},
    {203, -57, 50, "olga_phonebooth", "olga_phonebooth"},
    {-515, 193, 60, "olga_pole", "olga_pole"},
    {100, -29, 60, "olga_lantern", "olga_lantern"},
    {149, 40, 60, "olga_trashcan", "olga_trashcan"},
    {167, 55, 70, "olga_bench", "olga_bench1"},
    {206, 83, 70, "olga_bench", "olga_bench2"},
    {246, 111, 70, "olga_bench", "olga_bench3"},
    {-452, 244, 80, "olga_pole", "olga_pole2"},
    {-98, 89, 80, "olga_statue", "olga_statue"},
    {-386, 296, 90, "olga_pole", "olga_pole3"},
    {256, 61, 90, "olga_lantern", "olga_lantern2"},
    {301, 149, 100, "olga_bench", "olga_bench4"},
    {342, 177, 100, "olga_bench", "olga_bench5"},
    {386, 207, 100, "olga_bench", "olga_bench6"},
    {413, 162, 100, "olga_lantern", "olga_lantern3"},
    {-568, 169, 110, "olga_frontBuilding", "olga_frontBuilding"},
    {373, -23, 50, "olga_tree2", "olga_tree22"},
    {489, 62, 50, "olga_tree1", "olga_tree12"},
};

// ---- "map_instacorner" --------------------------------------------------

const PlaceRow kInstaCornerPlaces[] = {
    {-486, -185, 0.2, 1, "right", "leanWall", "fallKneesDeath", 63, -392, -460, -136, "smoking", false},
    {-226, -16, 0.2, 114, "left", "standingnewspaper", "default", -605, 160, 170, 127, "standingnewspaper", false},
    {-80, 19, 0.2, 111, "right", "smartphone", "default", 615, 250, -142, -57, "smartphone", false},
    {-28, -64, 0.2, 101, "right", "sitting", "sittingDeath", -600, 250, -28, -64, "sitting", false},
    {4, -62, 0.2, 102, "left", "sitting", "sittingDeath", 623, 194, 4, -62, "sitting", false},
    {125, -44, 0.2, 91, "right", "sitting", "sittingDeath", 600, -260, 125, -44, "sitting", false},
    {160, -42, 0.2, 92, "left", "sitting", "sittingDeath", 600, -260, 160, -42, "sitting", false},
    {170, -148, 0.2, 21, "left", "onPhone", "default", 550, -372, -49, -106, "onPhone", false},
    {105, 24, 0.2, 113, "right", "idle1", "default", 620, 210, 432, 128, "idle3", true},
    {335, 60, 0.2, 101.1, "left", "leanWall", "fallForwardDeath", 620, 156, 219, 20, "leanWall", false},
    {338, 205, 0.2, 115, "left", "onPhone", "default", 636, 290, 0, 73, "onPhone", false},
};

// The café seats depend on close layer numbers: chair backs at 100, sitters at 101 and 102, table
// at 105; at the other table 90, then 91 and 92, then 95. Rows are not sorted by layer, so the
// number counts and not the position in the list.
const PropRow kInstaCornerProps[] = {
    {-516, -356, 10, "instag_tree2", "instag_tree21"},
    {-180, -475, 10, "instag_tree2", "instag_ tree22"},
    {129, -271, 80, "instag_parasol", "instag_parasol1"},
    {-30, -321, 20, "instag_tree2", "instag_tree23"},
    {-325, -123, 30, "instag_car2", "instag_car2"},
    {-347, -282, 40, "instag_lampPost1", "instag_lampPost1"},
    {-277, -293, 50, "instag_tree1", "instag_tree1"},
    {150, -145, 60, "instag_chair_back", "instag_chair_back1"},
    {184, -134, 70, "instag_table_shade", "instag_table_shade1"},
    {-48, -209, 80, "instag_parasol", "instag_parasol2"},
    {-62, -83, 100, "instag_chair_back", "instag_chair_back2"},
    {-21, -80, 100, "instag_chair_back_left", "instag_chair_back_left1"},
    {-48, -63, 105, "instag_table_shade", "instag_table_shade2"},
    {92, -63, 90, "instag_chair_back", "instag_chair_back3"},
    {137, -61, 90, "instag_chair_back_left", "instag_chair_back_left2"},
    {107, -42, 95, "instag_table", "instag_table1"},
    {148, -35, 100, "instag_chair_front", "instag_chair_front1"},
    {296, -86, 120, "instag_lampPost2", "instag_lampPost2"},
    {200, 223, 121, "instag_car3", "instag_car3"},
    {-568, -319, 121, "instag_wires", "instag_wires"},
    {-204, -310, 31, "instag_pole", "instag_pole"},
    {178, -319, 100, "instag_building", "instag_building"},
    {-568, -27, 130, "instag_stuffInFront", "instag_stuffInFront"},
};

// ---- "map_pondPark" -----------------------------------------------------

const PlaceRow kPondParkPlaces[] = {
    {126, 149, 0.16, 90, "right", "onPhone", "default", 650, 284, 376, 205, "onPhone", false},
    {256, 99, 0.16, 88, "left", "sitting", "sittingDeath", 650, 196, 256, 99, "sitting", false},
    {-209, -125, 0.16, 50, "left", "waiting", "slipDeath", 650, 284, -209, -125, "idle1", false},
    {-148, -150, 0.16, 48, "right", "coffeetalking", "default", 650, -258, -148, -150, "idle1", false},
    {-114, -148, 0.16, 49, "left", "talking", "default", 650, -260, -114, -148, "idle1", false},
    {-113, -224, 0.16, 40, "right", "sitting", "sittingDeath", 314, -365, -113, -224, "sitting", false},
    {-338, -102, 0.15, 51, "left", "leanWall", "fallForwardDeath", -620, -124, -338, -102, "idle1", false},
    {-292, 2, 0.16, 53, "right", "idle1", "default", 650, 242, -292, 2, "idle1", true},
    {640, 247, 0.16, 52, "left", "idle1", "default", 650, 242, -195, -19, "waiting", true},
    {-106, 160, 0.16, 91, "left", "taichi", "default", 223, 365, -106, 160, "taichi", false},
    {-60, 163, 0.16, 92, "left", "taichi", "default", 250, 365, -60, 163, "taichi", false},
    {284, 106, 0.16, 89, "left", "sitting", "sittingDeath", 650, 226, 284, 106, "sitting", false},
    {610, -250, 0.16, 41, "left", "idle1", "default", 610, -250, 35, -192, "standingnewspaper", true},
};

// Three wide props split the people into two groups: places 40 to 53 lie below the bushes at 60,
// places 88 to 92 between the trees at 80 and the front at 100.
const PropRow kPondParkProps[] = {
    {-568, -320, 100, "pondPark_front", "pondPark_front"},
    {-568, -39.5, 80, "pondPark_trees", "pondPark_trees"},
    {-431, -154, 60, "pondPark_bushes", "pondPark_bushes"},
};

// ---- looks --------------------------------------------------------------

// Hats never drawn with a face, grouped by face in list order.
struct ExcludedLooks {
    // A face number that is not listed in the table has no excluded hats.
    int face;
    // An initializer_list only refers to its numbers. Those in the constant table live as long as
    // the table itself; a list built inside a function and kept here would refer to numbers that
    // are gone.
    std::initializer_list<int> hats;
};

// One row for each face, in rising order. setupLooksTables turns each row into pairs, so the row
// for face 16 with hats 5 and 17 becomes (16, 5) and (16, 17). A new exclusion needs only a hat
// number in the right row.
const ExcludedLooks kExcludedLooks[] = {
    {3, {5, 7, 8, 11, 13, 15, 17, 19, 22, 23, 28, 34, 39, 40, 41, 42, 43, 44, 45}},
    {5, {5, 6, 7, 8, 11, 13, 17, 22, 39, 40, 41, 42, 43, 44, 45}},
    {6, {5, 17, 39, 40, 41, 42, 43}},
    {7, {5, 11, 17, 39, 40, 41, 42, 43, 44, 45}},
    {8, {5, 17, 22, 39, 40, 41, 42, 43, 44}},
    {9, {5, 13, 17, 22, 23, 29, 32, 34, 36, 39, 40, 41, 42, 43, 44, 45}},
    {10, {5, 11, 16, 17, 19, 22, 26, 28, 32, 36, 39, 40, 41, 42, 43, 44, 45}},
    {12, {5, 11, 13, 16, 17, 22, 28, 32, 39, 40, 41, 42, 43, 44}},
    {15, {3, 9, 11, 12, 15, 18, 20, 21, 24, 26, 27, 28, 31, 34, 35, 37, 38}},
    {16, {5, 17}},
    {17, {5, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 28, 39, 40, 41, 42, 43, 44, 45}},
    {18, {3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 20, 22, 27, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44, 45}},
    {19, {3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 20, 22, 27, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44}},
    {20, {5, 14, 15, 17, 18, 39, 40, 41, 42, 43, 44, 45}},
    {21, {32, 35, 39, 40, 41, 42, 43, 44, 45}},
    {22, {32, 35}},
    {23, {11, 14, 15, 27, 31, 32, 33, 34, 35, 37, 38}},
    {24, {3, 6, 7, 11, 14, 15, 18, 27, 31, 32, 33, 34, 35, 37, 38}},
    {25, {39, 40, 41, 42, 43, 44, 45}},
    {27, {39, 40, 41, 42, 43, 44, 45}},
    {29, {5, 9, 10, 15, 39, 40, 42, 45}},
    {30, {5, 17}},
    {31, {5, 17, 39, 40, 41, 43, 44}},
    {34, {3, 4, 6, 8, 9, 10, 11, 12, 15, 18, 20, 21, 23, 24, 26, 27, 30, 31, 34, 41}},
};

// Face and hat numbers that make a look female.
const int kFemaleAttributes[] = {15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44};

// ---- records ------------------------------------------------------------

Value placeRecord(const PlaceRow& row) {
    // Each call makes a new record, so changing one place at run time leaves the constant table
    // and the other places as they are.
    Value place = Value::object();
    place.set("type", "target");
    place.set("x", row.x);
    place.set("y", row.y);
    place.set("scale", row.scale);
    place.set("layer", row.layer);
    place.set("direction", row.direction);
    place.set("idleID", row.idleID);
    // Hat, face and gender are present but null: the layout does not fix them, and a reader finds
    // the keys in every place.
    place.set("hatID", Value::null());
    place.set("faceID", Value::null());
    place.set("gender", Value::null());
    place.set("walkID", "walkDefault");
    place.set("deathID", row.deathID);
    place.set("reactID", "reactDefault");
    place.set("reactX", row.reactX);
    place.set("reactY", row.reactY);
    place.set("moveX", row.moveX);
    place.set("moveY", row.moveY);
    place.set("endMoveIdleID", row.endMoveIdleID);
    place.set("mustMove", row.mustMove);
    // No place is the target in the layout itself, so the choice has to be made on the record
    // later.
    place.set("isTarget", false);
    return place;
}

Value propRecord(const PropRow& row) {
    Value prop = Value::object();
    // The type tells props from places, which carry "target" even while their isTarget is false.
    prop.set("type", "object");
    prop.set("x", row.x);
    prop.set("y", row.y);
    prop.set("layer", row.layer);
    prop.set("objectID", row.objectID);
    prop.set("name", row.name);
    return prop;
}

// Builds one wanted layout; its picture goes to `wantedSceneBackgrounds`
// under the picture's class name, which `bgBD` holds.
template <class Picture, std::size_t Places, std::size_t Props>
Value wantedLayout(MainTimeline& main, const char* mapName, const char* ambience, const char* pictureName,
                          const PlaceRow (&places)[Places], const PropRow (&props)[Props]) {
    Value layout = Value::object();
    // A list with a single name, unlike ambience, which is a plain string; readers have to take
    // the first entry.
    layout.set("map_name", Value::array({mapName}));
    layout.set("ambience", ambience);
    // Picture is the class named in the template argument, so each map creates its own background
    // at the shared size.
    auto picture = platform::create<platform::Bitmap>(std::make_shared<Picture>(kSceneWidth, kSceneHeight), "auto",
                                                      false);
    // The bitmap is kept outside the record, which holds just the name. That keeps the layout
    // plain data, and wantedSceneBackground finds the picture again. The name has to be unique
    // among the layouts, since the search stops at the first match.
    main.wantedSceneBackgrounds.emplace_back(pictureName, picture);
    layout.set("bgBD", pictureName);
    // Replaces the false given at creation. The list entry points to the same bitmap, so the
    // change counts there too although it was added first.
    picture->smoothing = true;
    Value posArray = Value::array();
    // The array size is deduced by the template, so a row added to a table is picked up with no
    // count to change. Order is kept: the first row becomes entry 0.
    for (const PlaceRow& row : places) posArray.push(placeRecord(row));
    layout.set("posArray", posArray);
    // The props go through the same steps into a list of their own, so places and props are not
    // mixed even though both have a layer.
    Value objectArray = Value::array();
    for (const PropRow& row : props) objectArray.push(propRecord(row));
    layout.set("objectArray", objectArray);
    return layout;
}

}  // namespace

void MainTimeline::setupWantedScenes() {
    wantedScenesArray = Value::array();
    // Each layout built below appends its picture. Without the clearing, a second run would leave
    // the old bitmaps in front, and the search by name would return those.
    wantedSceneBackgrounds.clear();
    // The class in angle brackets and the picture name have to agree, as do the map and its two
    // tables; the compiler does not check the strings.
    wantedScene2 = wantedLayout<Olga_Square_0>(*this, "map_olgaSquare", "Ambience_MainStreetsSound", "Olga_Square_0",
                                               kOlgaSquarePlaces, kOlgaSquareProps);
    wantedScene3 = wantedLayout<Instag_0>(*this, "map_instacorner", "Amb_Alleyway", "Instag_0", kInstaCornerPlaces,
                                          kInstaCornerProps);
    wantedScene5 = wantedLayout<Pond_Park_0>(*this, "map_pondPark", "Amb_Alleyway", "Pond_Park_0", kPondParkPlaces,
                                             kPondParkProps);
    // Positions do not follow the numbers in the member names: index 0 holds wantedScene2, index 1
    // wantedScene3 and index 2 wantedScene5.
    wantedScenesArray = Value::array({wantedScene2, wantedScene3, wantedScene5});
}

// Turns the name in a layout back into its bitmap. The caller shares the stored picture and gets
// no copy, so a change to it shows wherever that background is used again.
std::shared_ptr<platform::DisplayObject> MainTimeline::wantedSceneBackground(const Value& layout) const {
    const Value name = layout.get("bgBD");
    // A layout whose bgBD is missing or not text gives null instead of failing in asString.
    if (!name.isString()) return nullptr;
    for (const auto& [pictureName, picture] : wantedSceneBackgrounds)
        if (pictureName == name.asString()) return picture;
    // A name that no stored picture carries also gives null, so callers have to test the result.
    return nullptr;
}

void MainTimeline::setupLooksTables() {
    // Both lists are started afresh, so running the set-up again does not double the pairs.
    faceArrayExc = Value::array();
    hatArrayExc = Value::array();
    for (const ExcludedLooks& looks : kExcludedLooks) {
        for (int hat : looks.hats) {
            // Face and hat are pushed together, which keeps the two lists equally long with
            // matching indexes. Face 3 has 19 hats and fills indexes 0 to 18; index 19 is face 5
            // with hat 5.
            faceArrayExc.push(looks.face);
            hatArrayExc.push(hat);
        }
    }
    // Emptied here because createLooksArrayExc only appends; calling that method again without
    // this step would enter each pair twice.
    looksArrayExc = Value::array();
    femaleAttributesArray = Value::array();
    // Faces and hats share this one list without a mark, so a number in it does not tell which of
    // the two it means.
    for (int attribute : kFemaleAttributes) femaleAttributesArray.push(attribute);
    // Comes last, as it reads the two lists filled above.
    createLooksArrayExc();
}

void MainTimeline::createLooksArrayExc() {
    setCrashTags("createLooksArrayExc");
    // Stops with a script error naming the list if the tables have not been set up, before the
    // size is read.
    if (!faceArrayExc.isArray()) throw platform::ScriptError::nullReference("faceArrayExc");
    // The length comes from the faces alone, so hatArrayExc must have at least as many entries.
    // setupLooksTables sees to that by pushing to both.
    const std::size_t count = faceArrayExc.asArray().size();
    // Joins the entries at one index into a single record: index 0 gives face 3 with hat 5. Empty
    // lists add nothing.
    for (std::size_t i = 0; i < count; ++i)
        looksArrayExc.push(Value::object({{"face", faceArrayExc.at(i)}, {"hat", hatArrayExc.at(i)}}));
}

}  // namespace longshot
