// The two hostage scenes: a captor holds a hostage at gunpoint in front of
// police cars; both wear looks drawn at random. Kill him without her being
// hurt; a miss makes him execute her.
#include "actors/ActorWithLooks.h"
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

SceneTable hostageTable(const char* label, int captorX, int captorY, int hostageX, int hostageY, double scale) {
    return {
        .label = label,
        .setup = {.objective = "hostage_mission", .ambience = "police_sirens"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_captor_all",
                    .x = captorX, .y = captorY, .scale = scale, .depth = 2, .role = "target"},
                   {.name = "T2", .placedBy = Placement::PlaceNoGenTarget, .className = "target_hostage_all",
                    .x = hostageX, .y = hostageY, .scale = scale, .depth = 3, .role = "innocent"}},
        .rule = {{.all = {{"T1", "isDead"}, {"T2", "isDead", false}}, .result = "success"},
                 {.all = {{"T1", "isEscaped"}}, .result = "fail"},
                 {.all = {{"T2", "isDead"}}, .result = "fail"}},
    };
}

// Dresses a placed actor in a drawn look (frame numbers of hat and face).
void wearLooks(mission_holder_209& holder, const char* name, const platform::Value& looks) {
    auto* actor = dynamic_cast<ActorWithLooks*>(holder.getChildByName(name));
    if (!actor) return;
    actor->hatID = looks.get("hat").toString();
    actor->faceID = looks.get("face").toString();
    actor->appearanceUpdate();
}

// Frame 74 draws the looks after placing the pair.
class HostageScene1 : public MissionScene {
public:
    HostageScene1() : MissionScene(hostageTable("hostage_mission1", -8, 154, 2, 153, 0.4)) {}

    platform::Value perpLooks, hostageLooks;

protected:
    void afterPlacing(mission_holder_209& holder) override {
        MainTimeline& main = MainTimeline::root();
        if (holder.getChildByName("T1")) {
            perpLooks = main.getRandomLooks();
            wearLooks(holder, "T1", perpLooks);
        }
        if (holder.getChildByName("T2")) {
            hostageLooks = main.getRandomLooks();
            wearLooks(holder, "T2", hostageLooks);
        }
    }
};

// Frame 75 draws both looks first, then places the pair.
class HostageScene2 : public MissionScene {
public:
    HostageScene2() : MissionScene(hostageTable("hostage_mission2", 30, 134, 38, 133, 0.3)) {}

    platform::Value perpLooks2, hostageLooks2;

protected:
    void afterSetup(mission_holder_209&) override {
        MainTimeline& main = MainTimeline::root();
        perpLooks2 = main.getRandomLooks();
        hostageLooks2 = main.getRandomLooks();
    }
    void afterPlacing(mission_holder_209& holder) override {
        wearLooks(holder, "T1", perpLooks2);
        wearLooks(holder, "T2", hostageLooks2);
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeHostage1Scene() { return std::make_unique<HostageScene1>(); }
std::unique_ptr<MissionScene> makeHostage2Scene() { return std::make_unique<HostageScene2>(); }

}  // namespace longshot
