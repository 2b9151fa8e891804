#pragma once

namespace platform {

class SymbolRegistry;

// Binds the game's classes to their library symbols.
void registerGameClasses(SymbolRegistry& registry);

}  // namespace platform
