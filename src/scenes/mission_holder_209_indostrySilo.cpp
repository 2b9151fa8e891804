// A gunfight at a silo: five men to take down while three allies hold the
// right flank. Ten seconds after the player's first shot, the gang's leader
// (T1), if still alive, kills the ally T7.
#include <memory>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/events/Listener.h"
#include "platform/events/MouseEvent.h"
#include "scenes/GuardRows.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

// Combines a table of eight armed or idle men with one extra event, the leader's delayed shot at
// T7. The table is built and patched once, on first use. When the mission starts, SiloScene
// listens for the first click on the fire button, and that click starts a 10 s timer. The timer's
// callback reads the records afresh before it acts, and T7's death then loses through the ordinary
// rule.
SceneActor siloMan(const char* name, int x, int y, double scale, int depth, const char* idle, const char* hat,
                   const char* face, const char* direction = "right") {
    return {.name = name, .x = x, .y = y, .scale = scale, .depth = depth, .idle = idle, .hat = hat, .face = face,
            .direction = direction, .generic = true};
}

const SceneTable& siloTable() {
    // A lambda builds the table because roles and run directions are filled in after the rows are
    // made; being static, it runs once.
    static const SceneTable table = [] {
        // The failures come before the success, so a player whose health runs out as the last
        // needed man falls still loses.
        SceneTable t{
            .label = "indostrySilo_mission",
            .setup = {.health = 10, .guardAccuracy = 100, .ambience = "Amb_Alleyway"},
            .actors = {guardRow("T1", -380, 10, 0.19, 5, "dreads", "faceclothBlue", "reactShootCrouchSide"),
                       siloMan("T2", -330, 0, 0.16, 4, "leanWall", "dreadsShort", "stern"),
                       guardRow("T3", -289, -10, 0.15, 3, "none", "dustMask", "reactShootAtPlayer"),
                       guardRow("T4", -145, -20, 0.12, 3, "none", "convict", "reactShootCrouchAtPlayer"),
                       siloMan("T5", -108, 12, 0.2, 6, "talking", "mohawkRed", "gangsta"),
                       siloMan("T6", -50, 15, 0.21, 7, "idle3", "agentBlack", "stern", "left"),
                       guardRow("T7", 348, 63, 0.23, 8, "raggar", "bigStash", "reactShootSideways", "left", "ar15"),
                       guardRow("T8", 507, 32, 0.21, 9, "spikedBlack", "agentGlasses", "reactShootCrouchSide", "left",
                                "ar15")},
            .rule = {{.healthGone = true, .result = "fail"},
                     {.all = {{"T5", "isEscaped"}}, .result = "fail"},
                     {.all = {{"T6", "isDead"}}, .result = "fail"},
                     {.all = {{"T7", "isDead"}}, .result = "fail"},
                     {.all = {{"T8", "isDead"}}, .result = "fail"},
                     {.all = allDead({"T1", "T3", "T4", "T5"}), .result = "success"}},
            .tracesStart = true,
        };
        // T1 to T5 are the gang, T6 to T8 the allies.
        for (int i : {1, 4}) {
            // Indexes count from 0, so 1 and 4 are T2 and T5. Moving a row in the list means
            // changing these numbers and the ones below.
            t.actors[i].role = "target";
            t.actors[i].runDirection = "left";
        }
        t.actors[5].runDirection = "right";
        for (int i : {5, 6, 7}) t.actors[i].role = "ally";
        return t;
    }();
    return table;
}

// Listens for one click only. The first click, the holder leaving the stage and the destructor all
// end in disarm, whichever comes first.
class SiloScene : public MissionScene {
public:
    SiloScene() : MissionScene(siloTable()) {}
    // Both listeners capture a raw this, so they must be off the button and the holder before the
    // scene is destroyed.
    ~SiloScene() override { disarm(); }

protected:
    // The first click on the fire button starts the leader's timer.
    void onStart(mission_holder_209& holder) override {
        MainTimeline& main = MainTimeline::root();
        if (platform::MovieClip* button = main.fire_btn.get()) {
            button->addEventListener(platform::MouseEvent::CLICK, killStart_);
            // Held weakly, so the scene does not keep the button alive and disarm can tell when it
            // is gone.
            fireButton_ = button->weak_from_this();
        }
        // The listener never outlives its mission: leaving the scene removes it.
        holder.addEventListener(platform::Event::REMOVED_FROM_STAGE, leaving_);
        holder_ = holder.weak_from_this();
    }

private:
    void killStart() {
        MainTimeline& main = MainTimeline::root();
        const bool live = main.missionLive;
        // Comes before the live test, so the first click is used up either way; later clicks
        // cannot restart the ten seconds.
        disarm();
        if (!live) return;
        main.myTimeout1 = main.setMissionTimeout([] { killCop1(); }, 10000);
    }

    static void killCop1() {
        MainTimeline& main = MainTimeline::root();
        // Tested when the time is up, not at the click: if T1 is shot 6 s after it, T7 is spared
        // at 10 s. A T7 who is already dead is not killed again.
        if (!recordSays(main, {"T1", "isDead"}) && !recordSays(main, {"T7", "isDead"})) main.killTarget("T7");
    }

    // Can be called repeatedly: once the weak pointers are reset, lock gives null and both
    // removals are skipped.
    void disarm() {
        if (auto button = std::dynamic_pointer_cast<platform::EventDispatcher>(fireButton_.lock()))
            button->removeEventListener(platform::MouseEvent::CLICK, killStart_);
        fireButton_.reset();
        if (auto holder = std::dynamic_pointer_cast<platform::EventDispatcher>(holder_.lock()))
            holder->removeEventListener(platform::Event::REMOVED_FROM_STAGE, leaving_);
        holder_.reset();
    }

    // Kept as members so that disarm can pass removeEventListener the same listeners that onStart
    // added.
    platform::Listener killStart_{[this](platform::Event&) { killStart(); }};
    platform::Listener leaving_{[this](platform::Event&) { disarm(); }};
    std::weak_ptr<platform::Object> fireButton_;
    std::weak_ptr<platform::Object> holder_;
};

}  // namespace

std::unique_ptr<MissionScene> makeIndostrySiloScene() { return std::make_unique<SiloScene>(); }

}  // namespace longshot
