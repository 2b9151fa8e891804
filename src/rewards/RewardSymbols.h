#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The reward popups' and the zombie result's symbols.
void registerRewards(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> rewardClips();

}  // namespace longshot
