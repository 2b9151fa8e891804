/*
 * Adds jumps that also set the play state, and lets the repeat settings change after creation. A
 * new count or delay is reported through timingChanged, since enclosing timelines depend on the
 * total length.
 */
#include "platform/tween/greensock/TimelineMax.h"

#include <algorithm>

namespace platform {

TimelineMax::TimelineMax(const TweenVars& vars) : TimelineLite(vars, true) {}

TimelineMax& TimelineMax::gotoAndPlay(const Position& position, bool suppressEvents) {
    play();
    seek(position, suppressEvents);
    return *this;
}

TimelineMax& TimelineMax::gotoAndStop(const Position& position, bool suppressEvents) {
    pause();
    seek(position, suppressEvents);
    return *this;
}

TimelineMax& TimelineMax::repeat(int count) {
    repeat_ = count;
    timingChanged();
    return *this;
}

TimelineMax& TimelineMax::repeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    timingChanged();
    return *this;
}

TimelineMax& TimelineMax::yoyo(bool on) {
    // Only the direction of odd cycles changes, not the length, so no timing notice is needed.
    yoyo_ = on;
    return *this;
}

}  // namespace platform
