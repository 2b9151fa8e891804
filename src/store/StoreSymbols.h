#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The store's symbols: its screen, cards, countdowns and celebrations, then
// the plain clips.
void registerStore(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> storeClips();

}  // namespace longshot
