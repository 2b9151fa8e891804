// An armed meeting on an airfield: the player covers the ally and his escort
// against five hostile men; the gunfight starts by itself after 10 s.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// The setters return a reference to the temporary Person, so std::move lets the result be moved
// out instead of copied before the temporary ends. Callers can go on chaining, for instance with
// facesLeft or role.
Person airfieldGuard(const char* name, int x, int y, double scale, int depth, const char* face, const char* react,
                     const char* weapon) {
    return std::move(Person(name, x, y, scale, depth, "guardIdle", "none", face)
                         .dies("guardDeathStanding")
                         .reacts(react)
                         .walks("guardWalk")
                         .armed(weapon));
}

// The fail lines come first, so if T6 falls and the last of T1, T2, T3 and T9 is also dead at the
// same check, the mission is lost. T8 is an ally but is not tested, which lets the script kill him
// without ending the mission. The moves are short shifts after 10 ms: T6 goes from x 165 to 164,
// T8 from 77 to 62.
const SceneTable& airfieldTable() {
    static const SceneTable table = {
        .label = "airfield_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors =
            {airfieldGuard("T1", -335, 97, 0.2, 3, "default", "reactShootSideways", "ak47").role("target"),
             airfieldGuard("T2", -143, 90, 0.2, 4, "gangsta", "reactShootCrouchSide", "ak47").role("target"),
             airfieldGuard("T3", -103, 83, 0.2, 3, "convict", "reactShootSideways", "ak47").role("target"),
             Person("T4", -5, 83, 0.2, 2, "idle1", "blackSplit", "evil").role("target").runs("left"),
             Person("T5", 38, 83, 0.2, 2, "talking", "tophat", "hans")
                 .dies("guardDeathStanding")
                 .role("ally")
                 .runs("right"),
             airfieldGuard("T6", 165, 83, 0.2, 3, "agentGlasses", "reactShootSideways", "ar15")
                 .facesLeft()
                 .role("ally"),
             airfieldGuard("T7", 265, 105, 0.2, 4, "agentGlasses", "reactShootCrouchSide", "ar15")
                 .facesLeft()
                 .role("ally"),
             airfieldGuard("T8", 77, 89, 0.2, 5, "agentGlasses", "reactShootSideways", "ar15").facesLeft().role("ally"),
             airfieldGuard("T9", -181, 99, 0.22, 5, "default", "reactShootSideways", "ak47").role("target")},
        .moves = {walk(&M::myTimeout1, 10, "T5", 37, 83, "talking"),
                  walk(&M::myTimeout2, 10, "T6", 164, 83, "guardIdle"),
                  walk(&M::myTimeout3, 10, "T7", 264, 105, "guardIdle"),
                  walk(&M::myTimeout4, 10, "T8", 62, 89, "guardIdle")},
        .rule = {fail({dead("T6")}), fail({dead("T7")}), fail({dead("T5")}),
                 success({dead("T1"), dead("T2"), dead("T3"), dead("T9")})},
        .tracesStart = true,
    };
    return table;
}

// Whether any of the side still stands.
bool airfieldSideAlive(std::initializer_list<const char*> side) {
    // Only the isDead flag is read. A name that was never placed has all flags false and so counts
    // as standing; a misspelt name would keep its side alive for good.
    const M& main = M::root();
    for (const char* name : side)
        if (!MissionScene::recordSays(main, dead(name))) return true;
    return false;
}

// One scripted kill of the gunfight: while the side stands, its victim dies.
void airfieldKill(std::initializer_list<const char*> side, const char* victim) {
    // The side is looked at when the timer fires, not when it is armed: if the player has killed
    // T1, T2 and T3 before 11.68 s, T8 is spared.
    if (!airfieldSideAlive(side)) return;
    M& main = M::root();
    // A victim who is already dead is left alone, so killTarget is not called on him a second
    // time.
    if (MissionScene::recordSays(main, dead(victim))) return;
    main.killTarget(victim);
}

class AirfieldScene : public MissionScene {
public:
    AirfieldScene() : MissionScene(airfieldTable()) {}

    // These are static and work only through root, so a timer can call them without holding a
    // pointer to the scene.
    static void killRightAway1() { airfieldKill({"T1", "T2", "T3"}, "T8"); }
    static void killRightAway2() { airfieldKill({"T6", "T7"}, "T9"); }
    static void killOne() { airfieldKill({"T1", "T2", "T3"}, "T6"); }
    static void killTwo() { airfieldKill({"T1", "T2", "T3"}, "T7"); }

protected:
    // Uses myTimeout5 to myTimeout10 because the table's moves already occupy 1 to 4. Shooting
    // starts at 10 s, and T6 is killed at 21 s if one of T1, T2 and T3 still stands, so the player
    // has about 11 s to stop all three before a fail line holds. T9 falls at 12.5 s while T6 or T7
    // lives, which can fill one of the success tests without the player.
    void onStart(mission_holder_209&) override {
        M& main = M::root();
        main.myTimeout5 = main.setMissionTimeout([] { M::root().reactionsOnShot(); }, 10000);
        main.myTimeout6 = main.setMissionTimeout(&killRightAway1, 11680);
        main.myTimeout7 = main.setMissionTimeout(&killRightAway2, 12500);
        main.myTimeout8 = main.setMissionTimeout(&killOne, 21000);
        main.myTimeout9 = main.setMissionTimeout(&killTwo, 25000);
        // Has the same delay as killTwo and is armed after it; keep that order, so that timers
        // firing in arming order settle T7's fate first.
        main.myTimeout10 = main.setMissionTimeout([] { M::root().startResultCheck(); }, 25000);
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeAirfieldScene() { return std::make_unique<AirfieldScene>(); }

}  // namespace longshot
