#include "app/GameClasses.h"

#include "platform/library/SymbolRegistry.h"

namespace platform {

void registerGameClasses(SymbolRegistry& registry) {
    // The game's classes are not written yet: every symbol plays as its plain kind.
    (void)registry;
}

}  // namespace platform
