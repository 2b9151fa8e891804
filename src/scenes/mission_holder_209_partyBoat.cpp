// A party on a boat: a DJ, two dancers (one of them the target) and two
// guests passed out on deck.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Fills in the scale, ducking reaction and generic flag shared by the three guests who are awake;
// the two passed out are written as full rows in partyBoatTable, because they are placed through
// their own clip classes. The table is completed once inside a lambda, where the target role is
// added, and makePartyBoatScene hands it to a plain MissionScene. Both rules look at T2 only.
SceneActor partyGuest(const char* name, int x, int y, int depth, const char* idle, const char* hat, const char* face,
                      const char* death, const char* direction = "right") {
    return {.name = name, .x = x, .y = y, .scale = 0.16, .depth = depth, .idle = idle, .hat = hat, .face = face,
            .death = death, .react = "reactDuck1", .direction = direction, .generic = true};
}

const SceneTable& partyBoatTable() {
    static const SceneTable table = [] {
        SceneTable t{
            .label = "partyBoat_mission",
            .setup = {.ambience = "Amb_WaterFront"},
            .actors = {{.name = "T4", .placedBy = Placement::PlaceNoGenTarget, .className = "target_passedout2_all",
                        .x = -222, .y = -10, .scale = 0.16, .depth = 2},
                       {.name = "T5", .placedBy = Placement::PlaceNoGenTarget, .className = "target_passedout1_all",
                        .x = 366, .y = 114, .scale = 0.16, .depth = 2},
                       partyGuest("T1", -70, 104, 2, "djIdle", "headphones", "glassesDJ", "djDeath"),
                       partyGuest("T2", 123, 125, 3, "dance1", "partyhat", "drunk1", "default"),
                       partyGuest("T3", 176, 117, 3, "dance2", "none", "drunk3", "default", "left")},
            .rule = {{.all = {{"T2", "isDead"}}, .result = "success"},
                     {.all = {{"T2", "isEscaped"}}, .result = "fail"}},
        };
        // The index counts rows, not names: the list runs T4, T5, T1, T2, T3, so index 3 is T2,
        // the guest the rules test. Reordering the rows means changing this number.
        t.actors[3].role = "target";
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makePartyBoatScene() { return std::make_unique<MissionScene>(partyBoatTable()); }

}  // namespace longshot
