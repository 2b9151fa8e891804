/*
 * Registers the mission holder's class, the plain scene clips and the story scenes' props with the
 * symbol registry.
 */
#include "scenes/SceneSymbols.h"

#include "scenes/mission_holder_209.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

void registerScenes(platform::SymbolRegistry& registry) {
    registry.add<mission_holder_209>("mission_holder_209");
    registry.add(sceneClips());
    registerStoryScenes(registry);
}

}  // namespace longshot
