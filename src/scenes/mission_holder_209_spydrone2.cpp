// A spy drone rising from below the promenade to hover over the beach above
// a sunbather; she must not be hurt.
#include "core/MainTimeline.h"
#include "scenes/Hover.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

// Supplies the drone and the sunbather as constant data; the flight itself is code in
// SpyDroneScene. The drone starts at y 300, and smaller y is higher, so the first leg to y 80
// lifts it into view.
const SceneTable& spyDroneTable() {
    static const SceneTable table = {
        .label = "spydrone2_mission",
        .setup = {.ambience = "Amb_WaterFront"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_drone_all",
                    .x = -30, .y = 300, .scale = 0.15, .depth = 1, .role = "target"},
                   {.name = "T2", .placedBy = Placement::PlaceNoGenTarget, .className = "target_sunbather_all",
                    .x = 312, .y = 156, .scale = 0.27, .depth = 4, .role = "innocent"}},
        .rule = hover::spyRule(),
    };
    return table;
}

// Flies the drone as a chain of tweens in which each leg's callback starts the next. The callbacks
// hold a bare this, so the scene must live as long as a leg can still finish.
class SpyDroneScene : public MissionScene {
public:
    SpyDroneScene() : MissionScene(spyDroneTable()) {}

    // Holds the current leg; each new leg replaces the one before.
    std::shared_ptr<platform::TweenMax> targetTween;

protected:
    // The clip exists only once the actors are placed, so it is looked up here, before onStart
    // needs it. The pointer does not own the clip.
    void afterPlacing(mission_holder_209& holder) override { targetMc_ = holder.getChildByName("T1"); }

    // It climbs to y 80, bobs once, moves over to (-96, -30) and hovers
    // there between y -80 and -30.
    void onStart(mission_holder_209&) override {
        if (!targetMc_) return;
        targetTween = hover::leg(*targetMc_, std::nullopt, 80, [this] { droneMove(); });
    }

private:
    // From y 80 this goes to 130, and droneMove2 returns to 80.
    void droneMove() { legY(50, [this] { droneMove2(); }); }
    void droneMove2() { legY(-50, [this] { droneMove3(); }); }
    void droneMove3() {
        if (targetMc_) targetTween = hover::leg(*targetMc_, -96, -30, [this] { droneMoveDown(); });
    }
    // Subtracts 50, so the drone rises from y -30 to -80; droneMoveUp adds it back, and the two
    // call each other without end.
    void droneMoveDown() { legY(-50, [this] { droneMoveUp(); }); }
    void droneMoveUp() { legY(50, [this] { droneMoveDown(); }); }
    void legY(double by, std::function<void()> next) {
        // The goal is measured from the clip's height when the leg starts. Without a clip nothing
        // is started, next is dropped and the chain stops.
        if (targetMc_) targetTween = hover::leg(*targetMc_, std::nullopt, targetMc_->y() + by, std::move(next));
    }

    platform::DisplayObject* targetMc_ = nullptr;
};

}  // namespace

std::unique_ptr<MissionScene> makeSpydrone2Scene() { return std::make_unique<SpyDroneScene>(); }

}  // namespace longshot
