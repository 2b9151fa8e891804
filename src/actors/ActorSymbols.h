#pragma once

#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {
class SymbolRegistry;
}

namespace longshot {

// The actors' symbols: the generic person, the single targets, their looks, deaths and props: the classes, then the plain clips (rows in ActorClips.cpp).
void registerActors(platform::SymbolRegistry& registry);
std::vector<platform::PlainClip> actorClips();
// The story scenes' casts (StoryCastSymbols.cpp).
void registerStoryCasts(platform::SymbolRegistry& registry);

}  // namespace longshot
