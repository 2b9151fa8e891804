#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The mission's symbols: the scope, the camera and markers, firing and reload, the HUD: the classes, then the plain clips (rows in MissionClips.cpp).
void registerMission(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> missionClips();

}  // namespace longshot
