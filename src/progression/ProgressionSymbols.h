#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The campaign's symbols: the mission board, the result screen's rows and
// level text, and the plain clips of the map and the results.
void registerProgression(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> progressionClips();

}  // namespace longshot
