/*
 * Builds TweenLite objects with repeats switched on and adds operations over all running
 * animations. Repeating itself is left to the base classes; the constructors here just pass the
 * flag that enables it. The global helpers walk the two root timelines of the current engine,
 * while updateTo() merges new vars into a tween and then picks how to rebuild its start values.
 */
#include "platform/tween/greensock/TweenMax.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/tween/greensock/SimpleTimeline.h"
#include "platform/tween/greensock/TweenEngine.h"

namespace platform {

TweenMax::TweenMax(DisplayObject* target, double duration, const TweenVars& vars)
    : TweenLite(target, duration, vars, Kind::To, nullptr, true) {}

TweenMax::TweenMax(DisplayObject* target, double duration, const TweenVars& vars, Kind kind,
                   const TweenVars* fromVars)
    : TweenLite(target, duration, vars, kind, fromVars, true) {}

TweenMax::TweenMax(DelayedCall, double delay, Callback callback, bool useFrames)
    : TweenLite(DelayedCall{}, delay, std::move(callback), useFrames, true) {}

// Hides the TweenLite factory of the same name, so that the object made is a TweenMax and repeats
// work.
std::shared_ptr<TweenMax> TweenMax::to(DisplayObject* target, double duration, const TweenVars& vars) {
    return owned(new TweenMax(target, duration, vars, Kind::To, nullptr));
}

std::shared_ptr<TweenMax> TweenMax::from(DisplayObject* target, double duration, const TweenVars& vars) {
    return owned(new TweenMax(target, duration, vars, Kind::From, nullptr));
}

std::shared_ptr<TweenMax> TweenMax::fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                                           const TweenVars& toVars) {
    return owned(new TweenMax(target, duration, toVars, Kind::FromTo, &fromVars));
}

std::shared_ptr<TweenMax> TweenMax::set(DisplayObject* target, const TweenVars& vars) {
    return to(target, 0, vars);
}

std::shared_ptr<TweenMax> TweenMax::delayedCall(double delay, Callback callback, bool useFrames) {
    return owned(new TweenMax(DelayedCall{}, delay, std::move(callback), useFrames));
}

// Goes depth first, with a timeline ahead of its children, and lists seconds before frames. The
// root timelines themselves are not listed. The result holds shared_ptrs, so its entries stay
// alive while a caller kills them.
std::vector<std::shared_ptr<Animation>> TweenMax::getAllTweens(bool includeTimelines) {
    std::vector<std::shared_ptr<Animation>> out;
    std::function<void(const SimpleTimeline&)> walk = [&](const SimpleTimeline& timeline) {
        for (auto& child : timeline.children()) {
            if (auto* nested = dynamic_cast<const SimpleTimeline*>(child.get())) {
                if (includeTimelines) out.push_back(child);
                walk(*nested);
            } else {
                out.push_back(child);
            }
        }
    };
    TweenEngine& engine = TweenEngine::current();
    walk(engine.root(false));
    walk(engine.root(true));
    return out;
}

void TweenMax::killAll(bool complete, bool tweens, bool delayedCalls, bool timelines) {
    // Timelines are always requested and filtered afterwards, because the choice is made for each
    // animation: a timeline can be spared while its tweens are killed.
    for (const auto& animation : getAllTweens(true)) {
        auto* tween = dynamic_cast<TweenLite*>(animation.get());
        const bool isCall = tween && tween->isDelayedCall();
        const bool chosen = tween ? (isCall ? delayedCalls : tweens) : timelines;
        // Completing or killing an earlier entry may already have killed this one.
        if (!chosen || animation->killed()) continue;
        // An endless repeat has no end to jump to, so it is killed without completing.
        if (complete && std::isfinite(animation->totalDuration())) animation->seek(animation->totalDuration(), false);
        animation->kill();
    }
}

// A null target gives an empty list and so false. Delayed calls never count, as they have no
// target.
bool TweenMax::isTweening(DisplayObject* target) {
    for (const auto& t : getTweensOf(target))
        if (t->isActive()) return true;
    return false;
}

// Revives a finished or killed tween if needed. The new ease and end values take effect when
// prepare() next runs, either straight away through reinitialise() or at a later render.
TweenMax& TweenMax::updateTo(const TweenVars& vars, bool resetDuration) {
    if (!engineAlive()) return *this;
    const double currentRatio = ratio();
    vars_.merge(vars);
    if (resetDuration) {
        if (!attached_ || killed_) {
            killed_ = false;
            reattach();
        }
        // A tween started at 3 with its parent now at 5 gets start 5 and so runs its full duration
        // again. One that is still waiting for a later start keeps it.
        if (startTime_ < parentTime()) {
            startTime_ = parentTime();
            parent_->childTimingChanged();
        }
        initted_ = false;  // start values are read again at the next render
        return *this;
    }
    // The first render has not happened yet and will read the merged vars anyway.
    if (!initted_) return *this;
    if (!attached_ || killed_) {
        killed_ = false;
        reattach();
    }
    // Near the end the stretch 1 / (1 - ratio) grows without bound; at ratio 0.998 it is already
    // 500. With duration 2, time 1.997 goes this way and time 1.9 is stretched. Rendering at 0
    // first puts the old start values back on the target, so that the second render reads those as
    // its start.
    if (duration_ > 0 && time_ / duration_ > 0.998) {
        // At (or next to) the end: back to the start values, then on to the new ends.
        const double t = totalTime_;
        render(0, true, false);
        initted_ = false;
        render(t, true, false);
    } else if (time_ > 0) {
        reinitialise(currentRatio);
    } else {
        initted_ = false;
    }
    return *this;
}

}  // namespace platform
