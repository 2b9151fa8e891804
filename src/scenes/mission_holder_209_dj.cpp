// A DJ on stage behind his decks, the crowd dancing in front.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

using namespace story;

// Places a single target, T1, from a static table judged by killOrLose, and adds a small subclass
// to set the crowd dancing.
const SceneTable& djTable() {
    static const SceneTable table = {
        .label = "dj_mission",
        .setup = {.objective = "generic", .looksHat = "none", .looksFace = "glassesDJ"},
        .actors = {Person("T1", 14, 108, 0.45, 1, "djIdle", "none", "glassesDJ").dies("djDeath").role("target")},
        .rule = killOrLose("T1"),
        .tracesCheck = true,
    };
    return table;
}

class DjScene : public MissionScene {
public:
    DjScene() : MissionScene(djTable()) {}

protected:
    // The crowd clip has no row in the table, so nothing there can start it; it is looked up by
    // name on the holder and played from its frame 8.
    void afterSetup(mission_holder_209& holder) override { holder.child<platform::MovieClip>("crowd2").gotoAndPlay(8); }
};

}  // namespace

std::unique_ptr<MissionScene> makeDjScene() { return std::make_unique<DjScene>(); }

}  // namespace longshot
