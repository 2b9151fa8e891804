#pragma once

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// Binds the game's classes and plain-clip rows to their library symbols, one
// area at a time.
void registerGameClasses(platform::SymbolRegistry& registry);

}  // namespace longshot
