#pragma once

#include <memory>
#include <vector>

#include "platform/tween/greensock/TweenLite.h"

namespace platform {

// TweenLite plus repeats: `repeat` more cycles (-1 forever) spaced by
// `repeatDelay`, odd cycles played backwards with `yoyo`, onRepeat at each
// boundary and onComplete after the last. Also updateTo and the kill-all helpers.
class TweenMax : public TweenLite {
public:
    TweenMax(DisplayObject* target, double duration, const TweenVars& vars);

    static std::shared_ptr<TweenMax> to(DisplayObject* target, double duration, const TweenVars& vars);
    static std::shared_ptr<TweenMax> from(DisplayObject* target, double duration, const TweenVars& vars);
    static std::shared_ptr<TweenMax> fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                                            const TweenVars& toVars);
    static std::shared_ptr<TweenMax> set(DisplayObject* target, const TweenVars& vars);
    static std::shared_ptr<TweenMax> delayedCall(double delay, Callback callback, bool useFrames = false);

    // Kills tweens, delayed calls and timelines (those chosen) without
    // callbacks; with `complete` each first jumps to its end and completes.
    static void killAll(bool complete = false, bool tweens = true, bool delayedCalls = true, bool timelines = true);
    // Every tween (and timeline) anywhere, timelines' children included.
    static std::vector<std::shared_ptr<Animation>> getAllTweens(bool includeTimelines = false);
    static bool isTweening(DisplayObject* target);

    // New end values (and other vars) while running: from the current
    // values the tween eases on to the new ends in its remaining time, or,
    // with resetDuration, over its whole duration from now.
    TweenMax& updateTo(const TweenVars& vars, bool resetDuration = false);

    int repeat() const { return repeat_; }
    double repeatDelay() const { return repeatDelay_; }
    bool yoyo() const { return yoyo_; }
    int currentCycle() const { return cycle_; }

private:
    TweenMax(DisplayObject* target, double duration, const TweenVars& vars, Kind kind, const TweenVars* fromVars);
    TweenMax(DelayedCall, double delay, Callback callback, bool useFrames);
};

}  // namespace platform
