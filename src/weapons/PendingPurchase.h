#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// What the confirmation box sells, taken when it opens: the box pays this
// price and grants this rifle or part level, whatever the shop's fields say by
// the time the player confirms. A bucks shortfall hands it on to the popup
// that tops the bucks up with gold.
struct PendingPurchase {
    std::string kind;      // "wpn", "stock", "frame", "scope" or "mag"
    int weaponIndex = 0;   // the rifle sold, or the one whose part is raised
    int level = 0;         // the part level sold
    int itemPrice = 0;     // in `currencyUsed`
    std::string currencyUsed;
    std::weak_ptr<platform::MovieClip> activeBtn;  // the rifle's arsenal button
};

}  // namespace longshot
