#pragma once

#include "platform/tween/greensock/TimelineLite.h"

namespace platform {

// TimelineLite plus repeats (repeat, yoyo, repeatDelay, onRepeat) and
// gotoAndPlay / gotoAndStop by label or time (callbacks on the way are
// suppressed unless asked for).
class TimelineMax : public TimelineLite {
public:
    explicit TimelineMax(const TweenVars& vars = TweenVars());

    TimelineMax& gotoAndPlay(const Position& position, bool suppressEvents = true);
    TimelineMax& gotoAndStop(const Position& position, bool suppressEvents = true);

    int repeat() const { return repeat_; }
    TimelineMax& repeat(int count);
    double repeatDelay() const { return repeatDelay_; }
    TimelineMax& repeatDelay(double seconds);
    bool yoyo() const { return yoyo_; }
    TimelineMax& yoyo(bool on);
    int currentCycle() const { return cycle_; }
};

}  // namespace platform
