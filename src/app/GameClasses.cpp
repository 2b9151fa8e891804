#include "app/GameClasses.h"

#include "core/MainTimeline.h"
#include "platform/library/SymbolRegistry.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace platform {

void registerGameClasses(SymbolRegistry& registry) {
    registry.add<longshot::MainTimeline>("MainTimeline");
    registry.add<longshot::genericPopupHolder_4>("genericPopupHolder_4");
    registry.add<longshot::genericPopupContent_6>("genericPopupContent_6");
}

}  // namespace platform
