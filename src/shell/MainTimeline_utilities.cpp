// Small helpers shared by every screen.
#include "core/MainTimeline.h"

#include "platform/device/Date.h"
#include "platform/device/System.h"
#include "platform/device/Trace.h"
#include "platform/player/Math.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "shell/playerBar_117.h"

namespace longshot {

using platform::Convert;
using platform::NumberFormat;

// Ids are handed out by the platform, so a throwaway interval is created just to learn the highest
// one.
void MainTimeline::clearAllIntervals() {
    setCrashTags("clearAllIntervals");
    // The newest id issued so far: every id from it down to 0 is cancelled.
    const unsigned newest = platform::setInterval([] {}, 100);
    // The test compares before it decrements, so a newest id of 3 clears 3, 2, 1 and 0, the
    // throwaway included, and the unsigned counter stops before wrapping in the body.
    for (unsigned id = newest + 1; id-- > 0;) platform::clearInterval(id);
}

// Splits by truncation: 3725 seconds are 62.08 minutes, so 1 hour, 2 minutes and 5 seconds, giving
// "1h 2m 5s". Hours are left out when zero, minutes never: 59 gives "0m 59s".
std::string MainTimeline::getTimeString(int seconds) {
    setCrashTags("getTimeString");
    const double totalMinutes = seconds / 60.0;
    const int hours = Convert::toInt32(totalMinutes / 60);
    const int minutes = Convert::toInt32(totalMinutes - hours * 60.0);
    const int rest = Convert::toInt32(seconds - (minutes * 60.0 + hours * 3600.0));
    std::string text;
    if (hours != 0) text = std::to_string(hours) + "h ";
    return text + std::to_string(minutes) + "m " + std::to_string(rest) + "s";
}

int MainTimeline::getTotalProgress() {
    setCrashTags("getTotalProgress");
    // The first three entries are added as numbers and converted once, so fractions are summed
    // before they are cut.
    return Convert::coerceToInt(
        Value(dprogressArray.at(0).toNumber() + dprogressArray.at(1).toNumber() + dprogressArray.at(2).toNumber()));
}

void MainTimeline::showTotalMemory() {
    setCrashTags("showTotalMemory");
    platform::trace("TOTAL SYSTEM MEMORY" + NumberFormat::toString(double(platform::System::totalMemory()) / 1024));
}

std::string MainTimeline::generateRandomNumberFromDate() {
    setCrashTags("generateRandomNumberFromDate");
    // Local fields read as UTC: the time shifted by the device's offset.
    const platform::Date now;
    const double stamp = platform::Date::UTC(now.fullYear(), now.month(), now.date(), now.hours(), now.minutes(),
                                             now.seconds(), now.milliseconds());
    // The product can far exceed 32 bits; the conversion keeps it modulo 2^32, so the suffix lies
    // between 0 and 4294967295.
    const uint32_t draw = Convert::toUint32(platform::Math::random() * 1e16);
    return NumberFormat::toString(stamp) + "-" + std::to_string(draw);
}

void MainTimeline::updatePlayerBar() {
    setCrashTags("updatePlayerBar");
    if (!playerBarOnScreen) return;
    // The cast gives null for an empty slot or another kind of clip, and the update is skipped.
    if (auto* bar = dynamic_cast<playerBar_117*>(player_bar.get())) bar->update();
}

// Both lookups give -1 when no record has the id.
int MainTimeline::findObjectIndex(const Value& array, const std::string& id) {
    setCrashTags("findObjectIndex");
    if (!array.isArray()) return -1;
    const auto& items = array.asArray();
    // Returns the first match, while findObjectIndexInArray runs to the end and keeps the last:
    // for ids a, b, a they give 0 and 2. Loose equality lets a numeric id 5 match "5".
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Value::looseEquals(items[i].get("id"), Value(id))) return static_cast<int>(i);
    return -1;
}

int MainTimeline::findObjectIndexInArray(const Value& array, const std::string& id) {
    setCrashTags("findObjectIndexInArray");
    if (!array.isArray()) return -1;
    int found = -1;
    const auto& items = array.asArray();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Value::looseEquals(items[i].get("id"), Value(id))) found = static_cast<int>(i);
    return found;
}

}  // namespace longshot
