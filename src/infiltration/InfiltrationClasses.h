#pragma once

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// Binds the infiltration mission's classes (holder, buttons, camera and the
// animation movie's inner clips) to their symbols.
void registerInfiltration(platform::SymbolRegistry& registry);

}  // namespace longshot
