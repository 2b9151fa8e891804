#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The mission holder with its scenes, and the mission's fade: the classes, then the plain clips (rows in SceneClips.cpp).
void registerScenes(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> sceneClips();
// The story scenes' props (StorySceneSymbols.cpp).
void registerStoryScenes(platform::SymbolRegistry& registry);

}  // namespace longshot
