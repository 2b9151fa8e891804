#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The shell's symbols: the hub and its screens, cutscenes, tutorials, icons, buttons and effects: the classes, then the plain clips (rows in ShellClips.cpp).
void registerShell(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> shellClips();

}  // namespace longshot
