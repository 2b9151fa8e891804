// An alley on collection day: the garbage truck drives in, the man throws the
// bags in and minds the grinder, then they drive off. Only the grinder will
// do.
#include <memory>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/events/Event.h"
#include "platform/events/Listener.h"
#include "platform/tween/ease/Quad.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/TweenEvent.h"
#include "scenes/GarbageTruckDrives.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using platform::fl::Tween;
using platform::fl::TweenEvent;

const SceneTable& garbageTruckTable() {
    static const SceneTable table = {
        .label = "garbageTruck_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {onTimeline("T1", "target")},
        .rule = accidentOrLose("T1"),
    };
    return table;
}

class GarbageTruckScene : public MissionScene {
public:
    GarbageTruckScene() : MissionScene(garbageTruckTable()) {}
    ~GarbageTruckScene() override { stopDrives(); }

    // Seconds each drive takes.
    int travelTime = 0;
    std::shared_ptr<Tween> truckTween;
    std::shared_ptr<Tween> targetTweenTruck;

    // Both drive in; the man starts his round when he has arrived.
    void startTweens() {
        truckTween = drive("truck", -912.4);
        targetTweenTruck = drive("T1", -79.3);
        targetTweenTruck->addEventListener(TweenEvent::MOTION_FINISH, startIdleAnim_);
    }
    void startIdleAnim() {
        if (!MainTimeline::root().missionLive) return;
        if (targetTweenTruck) targetTweenTruck->removeEventListener(TweenEvent::MOTION_FINISH, startIdleAnim_);
        holder()->child<platform::MovieClip>("T1").child<platform::MovieClip>("s").play();
    }
    // Both drive off from where they are; the man's arrival is his escape.
    void truckDriveFinish() {
        if (!MainTimeline::root().missionLive) return;
        truckTween = drive("truck", 0);
        targetTweenTruck = drive("T1", 833.9);
        targetTweenTruck->addEventListener(TweenEvent::MOTION_FINISH, targetEscaped_);
    }
    void targetEscaped() {
        MainTimeline& main = MainTimeline::root();
        if (!main.missionLive) return;
        if (targetTweenTruck) targetTweenTruck->removeEventListener(TweenEvent::MOTION_FINISH, targetEscaped_);
        const platform::Value record = main.ObjectTargets.get("T1");
        if (record.isObject()) record.set("isEscaped", true);
        main.startResultCheck();
    }
    // The holder leaves the stage: no drive, listener or field outlives it.
    void CleanUpGarbageTruckMission() {
        if (targetTweenTruck) {
            targetTweenTruck->removeEventListener(TweenEvent::MOTION_FINISH, startIdleAnim_);
            targetTweenTruck->removeEventListener(TweenEvent::MOTION_FINISH, targetEscaped_);
        }
        if (auto* h = holder()) h->removeEventListener(platform::Event::REMOVED_FROM_STAGE, cleanUp_);
        stopDrives();
    }

protected:
    void afterSetup(mission_holder_209& holder) override {
        travelTime = 5;
        holder.addEventListener(platform::Event::REMOVED_FROM_STAGE, cleanUp_);
    }
    void onStart(mission_holder_209&) override { startTweens(); }

private:
    // A listener of the scene, holding it weakly: an event that comes after
    // the scene is gone does nothing.
    platform::Listener bound(void (GarbageTruckScene::*method)()) {
        std::weak_ptr<GarbageTruckScene*> self = self_;
        return platform::Listener([self, method](platform::Event&) {
            if (auto scene = self.lock()) ((*scene)->*method)();
        });
    }

    std::shared_ptr<Tween> drive(const char* name, double toX) {
        platform::MovieClip& what = holder()->child<platform::MovieClip>(name);
        auto tween = std::make_shared<Tween>(&what, "x", platform::Quad::easeInOut, what.x(), toX, travelTime, true);
        endsWithMission(tween);
        drives_.push_back(tween);
        return tween;
    }
    void stopDrives() {
        for (const auto& weak : drives_)
            if (auto tween = weak.lock()) tween->stop();
        drives_.clear();
        targetTweenTruck = nullptr;
        truckTween = nullptr;
    }

    std::vector<std::weak_ptr<Tween>> drives_;
    std::shared_ptr<GarbageTruckScene*> self_ = std::make_shared<GarbageTruckScene*>(this);
    platform::Listener startIdleAnim_ = bound(&GarbageTruckScene::startIdleAnim);
    platform::Listener targetEscaped_ = bound(&GarbageTruckScene::targetEscaped);
    platform::Listener cleanUp_ = bound(&GarbageTruckScene::CleanUpGarbageTruckMission);
};

}  // namespace

void GarbageTruckDrives::truckDriveFinish() {
    if (auto* scene = currentScene<GarbageTruckScene>()) scene->truckDriveFinish();
}

std::unique_ptr<MissionScene> makeGarbageTruckScene() { return std::make_unique<GarbageTruckScene>(); }

}  // namespace longshot
