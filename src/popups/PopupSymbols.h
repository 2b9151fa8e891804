#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The popups' symbols: the classes, then the plain clips (rows in PopupClips.cpp).
void registerPopups(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> popupClips();

}  // namespace longshot
