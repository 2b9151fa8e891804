// A rooftop helipad: the target strolls towards his helicopter; if he is
// still standing 40 s in, he has flown.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Gives the player a fixed time to shoot T1 as he crosses the roof in three walks. The table holds
// the actors, walks and rule, and the subclass adds two timers the table has no row for. Those
// timers use myTimeout4 and 5, as the walks take 1 to 3. Their callbacks are static and find
// everything through the root timeline, so they need no live scene object.
const SceneTable& helipadTable() {
    static const SceneTable table = {
        .label = "helipad_mission",
        .setup = {.objective = "generic", .looksHat = "blondeWavy", .looksFace = "hans", .ambience = "Amb_Alleyway"},
        .actors = {Person("T1", 488, 16, 0.25, 2, "idle1", "blondeWavy", "hans").role("target"),
                   Person("T2", 68, 14, 0.25, 2, "smoking", "agentBlack", "agentGlasses").runs("right"),
                   Person("T3", -18, 23, 0.26, 4, "idle2", "none", "agentGlasses").runs("right")},
        .moves = {walk(&M::myTimeout1, 10000, "T1", 122, 16, "talking"),
                  walk(&M::myTimeout2, 25000, "T1", -95, 16, "smartphone"),
                  walk(&M::myTimeout3, 38000, "T1", -326, 10, "idle2")},
        .rule = killOrLose("T1"),
    };
    return table;
}

class HelipadScene : public MissionScene {
public:
    HelipadScene() : MissionScene(helipadTable()) {}

protected:
    // The time limit runs from the frame script, before the ignition.
    void afterPlacing(mission_holder_209&) override {
        M& main = M::root();
        // The last walk starts at 38 s, so the limit at 40 s leaves two seconds of it.
        main.myTimeout5 = main.setMissionTimeout([] { timeLimitCheck(); }, 40000);
    }
    void onStart(mission_holder_209&) override {
        M& main = M::root();
        main.myTimeout4 = main.setMissionTimeout([] { testChangeReactDirection(); }, 48000);
    }

private:
    static void timeLimitCheck() {
        M& main = M::root();
        const platform::Value record = main.ObjectTargets.get("T1");
        // Running out of time is recorded as an escape, so the ordinary rule can judge it; without
        // a record for T1 there is nothing to mark. The check is then requested here because no
        // shot need have been fired.
        if (record.isObject()) record.set("isEscaped", true);
        main.startResultCheck();
    }
    static void testChangeReactDirection() {
        const platform::Value record = M::root().ObjectTargets.get("T1");
        // T1's row names no run direction; this writes one into his record.
        if (record.isObject()) record.set("runDirection", "left");
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeHelipadScene() { return std::make_unique<HelipadScene>(); }

}  // namespace longshot
