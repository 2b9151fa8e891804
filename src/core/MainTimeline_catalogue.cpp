// The mission catalogue brought to the saved dealer levels.
#include <string>

#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/value/ValueArray.h"

namespace longshot {

// Brings the freshly built catalogue to the saved dealer levels: level 2 is
// one doubling step, level 3 two; any other level leaves the dealer as built.
void MainTimeline::adjustDealerAttributes() {
    setCrashTags("adjustDealerAttributes");
    if (dealer_levels.isNullish()) throw platform::ScriptError::nullReference("dealer_levels");
    if (!dealer_levels.isArray()) return;
    const platform::ValueArray& levels = dealer_levels.asArray();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        int steps = 0;
        if (Value::looseEquals(levels[i], Value(2))) {
            steps = 1;
        } else if (Value::looseEquals(levels[i], Value(3))) {
            steps = 2;
        }
        if (steps == 0) continue;
        if (!dealersObject) throw platform::ScriptError::nullReference("dealersObject");
        const auto& dealers = dealersObject->dealersArray;
        if (i >= dealers.size() || !dealers[i]) {
            // Only a damaged save raises the wanted board or a missing id.
            platform::Log::warning("saved game: dealer_levels[" + std::to_string(i) + "] is " + levels[i].toString() +
                                   " but no dealer has that id; ignored");
            continue;
        }
        for (int step = 0; step < steps; ++step) dealersObject->updateMissionAttributes(static_cast<int>(i));
    }
}

}  // namespace longshot
