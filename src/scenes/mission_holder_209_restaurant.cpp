// A restaurant terrace: the target dines among the guests.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Seats a guest at y 100 and depth 3 with the matching sitting death, so that restaurantTable has
// to give only position, scale and looks; the caller may still chain settings such as facesLeft
// onto the result.
Person restaurantGuest(const char* name, int x, double scale, const char* hat, const char* face) {
    return std::move(Person(name, x, 100, scale, 3, "sitting", hat, face).dies("sittingDeath"));
}

const SceneTable& restaurantTable() {
    // T2 and T3 are sitting too but are written out, since T2 uses depth 2 and T3 stands at y 101.
    // T1's walk after 3000 leads to (600, 165), the same point as its runsTo, so the two should be
    // changed together.
    static const SceneTable table = {
        .label = "restaurant_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors =
            {Person("T1", -511, 121, 0.28, 6, "idle1", "tophat", "default").runsTo(600, 165),
             Person("T2", -38, 100, 0.25, 2, "sitting", "basker", "bigStash").dies("sittingDeath"),
             Person("T3", 114, 101, 0.25, 3, "sitting", "shortBrown", "salesman").dies("sittingDeath").role("target"),
             restaurantGuest("T4", 140, 0.25, "redhair", "girlBasic").facesLeft(),
             restaurantGuest("T5", 255, 0.25, "salesman", "agentGlasses"),
             restaurantGuest("T6", 297, 0.25, "slickGrey", "bushyBrow").facesLeft(),
             Person("T7", 392, 142, 0.28, 10, "leanWall", "none", "stubble")},
        .moves = {walk(&M::myTimeout1, 3000, "T1", 600, 165, "idle2")},
        .rule = killOrLose("T3"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeRestaurantScene() { return std::make_unique<MissionScene>(restaurantTable()); }

}  // namespace longshot
