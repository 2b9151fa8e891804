/*
 * Collects the time-out ids and tweens of a mission and ends them together in clear(). Tweens are
 * held by weak pointer, so one already freed fails its lock and is skipped. Entries are not
 * removed singly but stay until the next clear().
 */
#include "mission/MissionGroup.h"

#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/greensock/Animation.h"

namespace longshot {

unsigned MissionGroup::add(unsigned timerId) {
    // Zero counts as no timer: it is returned but not recorded.
    if (timerId != 0) timerIds_.push_back(timerId);
    return timerId;
}

void MissionGroup::add(const std::shared_ptr<platform::fl::Tween>& tween) {
    if (tween) flTweens_.push_back(tween);
}

void MissionGroup::add(const std::shared_ptr<platform::Animation>& tween) {
    if (tween) animations_.push_back(tween);
}

void MissionGroup::clear() {
    // Taken out first: a stopped tween's listener may start something new,
    // which then belongs to the next clear.
    const auto ids = std::move(timerIds_);
    const auto flTweens = std::move(flTweens_);
    const auto animations = std::move(animations_);
    // Emptied before the loops below; doing it after them would drop what a listener has just
    // added.
    timerIds_.clear();
    flTweens_.clear();
    animations_.clear();
    for (unsigned id : ids) platform::clearTimeout(id);
    for (const auto& weak : flTweens)
        if (auto tween = weak.lock()) tween->stop();
    for (const auto& weak : animations)
        if (auto tween = weak.lock()) tween->kill();
}

}  // namespace longshot
