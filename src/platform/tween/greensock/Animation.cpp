/*
 * Keeps an animation's place on its parent timeline and turns a total time into a cycle, a local
 * time and callbacks. play() and seek() shift startTime_ against the parent's clock, while pause()
 * records that clock. render() clamps the time, updates the cycle, calls prepare() once and
 * renderState() after it, then fires the later callbacks. A callback may seek or kill the
 * animation, so render() checks after these steps whether its pass still counts.
 */
#include "platform/tween/greensock/Animation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/player/Runtime.h"
#include "platform/tween/greensock/SimpleTimeline.h"
#include "platform/tween/greensock/TweenEngine.h"

namespace platform {

Animation::Animation(double duration, const TweenVars& vars, bool withRepeats)
    : engine_(&TweenEngine::current()), engineLife_(engine_->weak_from_this()), vars_(vars) {
    // Negative and NaN durations both become 0.
    duration_ = duration > 0 ? duration : 0;
    delay_ = vars.delay_.value_or(0);
    if (!std::isfinite(delay_)) delay_ = 0;
    useFrames_ = vars.useFrames_.value_or(false);
    if (withRepeats) {
        repeat_ = vars.repeat_.value_or(0);
        yoyo_ = vars.yoyo_.value_or(false);
        repeatDelay_ = std::max(0.0, vars.repeatDelay_.value_or(0));
    }
    SimpleTimeline& root = engine_->root(useFrames_);
    // No shared_ptr to this object exists during construction, so the owner is null; adopt() can
    // ask the parent to hold it later.
    root.addChild(*this, nullptr, root.time_ + delay_);
    if (vars.paused_.value_or(false)) {
        paused_ = true;
        pausedAt_ = root.time_;
    }
}

// Joins no timeline, unlike the other constructor.
Animation::Animation(TweenEngine& engine, bool useFrames)
    : engine_(&engine), engineLife_(engine.weak_from_this()), useFrames_(useFrames) {}

Animation::~Animation() {
    // The parent may only be touched while the engine lives.
    if (attached_ && parent_ && engineAlive()) parent_->removeChild(*this);
}

double Animation::totalDuration() const {
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    // A duration of 2 with 3 repeats and a 0.5 delay gives 2·4 + 0.5·3 = 9.5.
    return duration() * (repeat_ + 1) + repeatDelay_ * repeat_;
}

double Animation::progress() const {
    const double d = duration();
    if (d > 0) return std::clamp(time_ / d, 0.0, 1.0);
    // With no length there is no ratio, so progress is either 0 or 1.
    return atEnd_ ? 1 : 0;
}

bool Animation::isActive() const {
    return attached_ && !killed_ && !paused_ && initted_ && totalTime_ > 0 && !atEnd_;
}

double Animation::parentTime() const {
    return parent_ ? parent_->time_ : 0;
}

bool Animation::globalStart(double& start) const {
    double t = startTime_;
    // Sums start times up to the root; a paused ancestor returns false and leaves start untouched.
    for (const SimpleTimeline* p = attached_ ? parent_ : nullptr; p; p = p->attached_ ? p->parent_ : nullptr) {
        if (p->paused_) return false;
        if (!p->parent_) break;  // a root
        t += p->startTime_;
    }
    start = t;
    return true;
}

Animation& Animation::play() {
    if (!paused_ || !engineAlive()) return *this;
    paused_ = false;
    if (parent_) {
        // Moves the start by the time spent paused: paused at 4 and resumed at 10, it starts 6
        // later and continues where it was.
        startTime_ += parentTime() - pausedAt_;
        if (attached_) parent_->childTimingChanged();
    }
    active_ = initted_ && totalTime_ > 0 && !atEnd_;
    return *this;
}

Animation& Animation::pause() {
    if (paused_ || !engineAlive()) return *this;
    paused_ = true;
    pausedAt_ = parentTime();
    active_ = false;
    return *this;
}

Animation& Animation::restart(bool includeDelay, bool suppressEvents) {
    if (!engineAlive()) return *this;
    // Must come before seek(), which would otherwise measure from pausedAt_.
    if (paused_) {
        paused_ = false;
        active_ = false;
    }
    // A negative time puts the start in the future: at parent time 10 with a delay of 2, it starts
    // at 12.
    return seek(includeDelay ? -delay_ : 0, suppressEvents);
}

Animation& Animation::seek(double totalTime, bool suppressEvents) {
    if (!engineAlive()) return *this;
    // Seeking revives a killed animation, and reattach() guarantees the parent used below.
    killed_ = false;
    reattach();
    // At parent time 10, seeking to 3 sets the start to 7.
    startTime_ = (paused_ ? pausedAt_ : parentTime()) - totalTime;
    parent_->childTimingChanged();
    render(totalTime, suppressEvents, false);
    return *this;
}

void Animation::kill() {
    if (killed_) return;
    killed_ = true;
    active_ = false;
    if (engineAlive()) detach();
}

void Animation::adopt() {
    if (attached_ && parent_ && engineAlive()) parent_->holdChild(*this);
}

void Animation::detach() {
    if (attached_ && parent_) parent_->removeChild(*this);
}

void Animation::reattach() {
    if (attached_) return;
    if (!parent_) parent_ = &engine_->root(useFrames_);
    parent_->addChild(*this, std::static_pointer_cast<Animation>(weak_from_this().lock()), startTime_);
}

void Animation::fire(const Callback& callback, const char* what) {
    if (!callback) return;
    // A standard exception is reported and goes no further, so the render continues.
    try {
        callback();
    } catch (const std::exception& e) {
        Runtime::reportUncaught(e, std::string("tween ") + what);
    }
}

void Animation::updateCycle(bool complete) {
    const double dur = duration();
    if (repeat_ == 0) {
        cycle_ = 0;
        time_ = complete ? dur : std::min(totalTime_, dur);
    } else {
        const double cycleLength = dur + repeatDelay_;
        if (complete) {
            cycle_ = repeat_;
            time_ = dur;
        } else if (!(cycleLength > 0)) {
            cycle_ = 0;
            time_ = 0;
        } else {
            // With a duration of 2 and a delay of 0.5, a cycle is 2.5 long: 5.5 is cycle 2 at 0.5,
            // while 5.0 counts as the end of cycle 1. Time inside the delay is capped at the
            // duration.
            double c = std::floor(totalTime_ / cycleLength);
            double local = totalTime_ - c * cycleLength;
            // A cycle boundary belongs to the cycle that ends there.
            if (c > 0 && local < kTiny) {
                c -= 1;
                local = cycleLength;
            } else if (cycleLength - local < kTiny) {
                local = cycleLength;
            }
            cycle_ = int(c);
            time_ = std::min(local, dur);
        }
        // Odd cycles run backwards: 0.5 of 2 becomes 1.5.
        if (yoyo_ && (cycle_ & 1)) time_ = dur - time_;
    }
    if (dur - time_ < kTiny) time_ = dur;
    else if (time_ < kTiny) time_ = 0;
}

void Animation::render(double totalTime, bool suppressEvents, bool force) {
    if (killed_) return;
    if (targetGone()) {
        kill();
        return;
    }
    const double prevTotal = totalTime_, prevTime = time_;
    const int prevCycle = cycle_;
    const bool wasAtEnd = atEnd_;
    const double td = totalDuration();
    bool complete = false;
    // The second test keeps a zero-length animation from completing at a negative time, such as
    // during its delay.
    if (totalTime >= td - kTiny && totalTime > -kTiny) {
        totalTime = td;
        complete = true;
    } else if (totalTime < kTiny) {
        totalTime = 0;
    }
    totalTime_ = totalTime;
    updateCycle(complete);
    atEnd_ = complete;
    const bool moved = totalTime_ != prevTotal || time_ != prevTime || complete != wasAtEnd;
    if (!moved && !force) return;
    if (!initted_) {
        // Set before prepare(), so a nested render does not prepare again.
        initted_ = true;
        if (!prepare() || killed_) return;
    }
    active_ = !complete && totalTime_ > 0 && !paused_;
    // A nested render raises renders_, which shows this pass that it is outdated and must stop.
    const uint64_t serial = ++renders_;

    // Fires on leaving 0, also when one step jumps straight to the end, and again after a return
    // to 0.
    if (!suppressEvents && prevTotal == 0 && !wasAtEnd && (totalTime_ > 0 || complete)) {
        fire(vars_.onStart_, "onStart");
        if (!current(serial)) return;
    }
    renderState(prevTime, prevCycle, suppressEvents, force);
    if (!current(serial)) return;
    if (!suppressEvents && moved) {
        fire(vars_.onUpdate_, "onUpdate");
        if (!current(serial)) return;
    }
    if (!suppressEvents && cycle_ != prevCycle) {
        fire(vars_.onRepeat_, "onRepeat");
        if (!current(serial)) return;
    }
    // Only arrival at the end counts, so a forced render there does not complete twice.
    if (complete && !wasAtEnd) {
        active_ = false;
        // Off a root before onComplete, so that the callback may restart it.
        if (parent_ && parent_->autoRemovesChildren()) detach();
        if (!suppressEvents) fire(vars_.onComplete_, "onComplete");
    }
}

}  // namespace platform
