/*
 * Picks the film name and frame number for the frame figures from the main timeline's current
 * scene. Each film scene is paired with the clip that plays it; a scene without such a clip falls
 * through to the main timeline's own frame.
 */
#include "app/FilmFrame.h"

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/player/Player.h"
#include "platform/timeline/Scene.h"

namespace platform {

FrameStats::Shown FilmFrame::of(Player& player) {
    // The null name makes FrameStats::add count the frame under its empty film name.
    if (!player.started()) return {nullptr, 0};
    // A root of another class is still reported as "main", by its own timeline.
    auto* main = dynamic_cast<longshot::MainTimeline*>(&player.root());
    if (!main) return {"main", player.root().currentFrameInTimeline()};
    // A film's frames from its first, its loading screen counting as frame 0.
    const std::string scene = main->currentScene().name;
    if (scene == "Cutscenes") return {"cutscene", main->cutscene ? main->cutscene->currentFrame() : 0};
    if (scene == "SpecMissions") {
        const auto* holder = dynamic_cast<const MovieClip*>(main->getChildByName("infiltration_holder"));
        return {"infiltration", holder ? holder->currentFrameInTimeline() : 0};
    }
    if (scene == "Missions") {
        const MovieClip* holder = main->missionHolder();
        return {"mission", holder ? holder->currentFrameInTimeline() : 0};
    }
    return {"main", main->currentFrameInTimeline()};
}

}  // namespace platform
