#include "platform/library/SymbolRegistry.h"
#include "scenes/SceneSymbols.h"

namespace longshot {

namespace {

// The story scenes' props whose scripts only hold or move the playhead, one
// row each: the symbol, then its scripted frames (numbered from 1).
std::vector<platform::PlainClip> storySceneClips() {
    using namespace platform::moves;
    return {
        // Resting on the left; each flight stops where it lands.
        {"golfCourse_mission_golfBall", {stop(1), stop(31), stop(61)}},
    };
}

}  // namespace

void registerStoryScenes(platform::SymbolRegistry& registry) { registry.add(storySceneClips()); }

}  // namespace longshot
