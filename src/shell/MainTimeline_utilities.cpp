// Small helpers shared by every screen.
#include "core/MainTimeline.h"

#include "platform/time/TimerFunctions.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

void MainTimeline::clearAllIntervals() {
    setCrashTags("clearAllIntervals");
    // The newest id issued so far: every id from it down to 0 is cancelled.
    const uint32_t newest = platform::setInterval([] {}, 100);
    for (uint32_t id = newest + 1; id-- > 0;) platform::clearInterval(id);
}

int MainTimeline::getTotalProgress() {
    return platform::Convert::coerceToInt(
        Value(dprogressArray.at(0).toNumber() + dprogressArray.at(1).toNumber() + dprogressArray.at(2).toNumber()));
}

int MainTimeline::findObjectIndex(const Value& array, const std::string& id) {
    if (!array.isArray()) return -1;
    const auto& items = array.asArray();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Value::looseEquals(items[i].get("id"), Value(id))) return static_cast<int>(i);
    return -1;
}

int MainTimeline::findObjectIndexInArray(const Value& array, const std::string& id) {
    if (!array.isArray()) return -1;
    int found = -1;
    const auto& items = array.asArray();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Value::looseEquals(items[i].get("id"), Value(id))) found = static_cast<int>(i);
    return found;
}

void MainTimeline::updatePlayerBar() {
    // The player bar's own refresh comes with the bar.
}




}  // namespace longshot
