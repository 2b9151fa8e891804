#pragma once

#include <memory>

#include "platform/events/Callback.h"
#include "platform/events/Object.h"
#include "platform/tween/greensock/TweenVars.h"

namespace platform {

class SimpleTimeline;
class TweenEngine;

// What tweens and timelines share: a place on a parent timeline, playback
// (pause, seek, restart, kill), repeats and the callbacks. Time is in seconds,
// or in frames with useFrames. An animation plays from its parent's time at
// creation plus its delay; the tween engine keeps it alive until it ends or
// is killed.
class Animation : public Object {
public:
    ~Animation() override;

    Animation& play();
    Animation& pause();
    Animation& resume() { return play(); }
    // Back to the start (after the delay too with includeDelay) and playing.
    Animation& restart(bool includeDelay = false, bool suppressEvents = true);
    // Jumps to a total time (repeats included).
    Animation& seek(double totalTime, bool suppressEvents = true);
    // Off its timeline for good; no callback fires after this.
    void kill();

    bool paused() const { return paused_; }
    // Started, not finished, not paused and not killed.
    bool isActive() const;
    bool killed() const { return killed_; }
    double delay() const { return delay_; }
    virtual double duration() const { return duration_; }
    double totalDuration() const;
    double time() const { return time_; }
    double totalTime() const { return totalTime_; }
    double progress() const;
    double startTime() const { return startTime_; }
    bool usesFrames() const { return useFrames_; }
    const TweenVars& vars() const { return vars_; }
    SimpleTimeline* timeline() const { return attached_ ? parent_ : nullptr; }

protected:
    // withRepeats: takes repeat, yoyo and repeatDelay from the vars (the Max classes).
    Animation(double duration, const TweenVars& vars, bool withRepeats);
    // The root timelines.
    Animation(TweenEngine& engine, bool useFrames);

    static constexpr double kTiny = 1e-9;

    // Moves to a total time on the parent's clock and renders: callbacks fire
    // unless suppressed; `force` renders even when the time did not change.
    void render(double totalTime, bool suppressEvents, bool force);
    // The parent's shared ownership of this (once it is owned by a shared_ptr).
    void adopt();

    // First render: read start values; false if the animation killed itself.
    virtual bool prepare() { return true; }
    // Applies time_ (values for a tween, children for a timeline).
    virtual void renderState(double prevTime, int prevCycle, bool suppressEvents, bool force) = 0;
    // A tween whose target has been destroyed.
    virtual bool targetGone() const { return false; }
    // The parent's clock now (paused animations keep the time they paused at).
    double parentTime() const;
    // Start time on the root clock, ignoring repeats of enclosing timelines;
    // false when an enclosing timeline is paused.
    bool globalStart(double& start) const;
    bool engineAlive() const { return !engineLife_.expired(); }
    // True while the render numbered `serial` is the latest and the animation lives.
    bool current(uint64_t serial) const { return serial == renders_ && !killed_; }
    uint64_t renderSerial() const { return renders_; }
    void fire(const Callback& callback, const char* what);
    // Back on its timeline after finishing or being killed.
    void reattach();
    void detach();

    TweenEngine* engine_;
    std::weak_ptr<TweenEngine> engineLife_;
    TweenVars vars_;
    SimpleTimeline* parent_ = nullptr;
    double duration_ = 0, delay_ = 0;
    double startTime_ = 0, time_ = 0, totalTime_ = 0, pausedAt_ = 0;
    int repeat_ = 0, cycle_ = 0;
    double repeatDelay_ = 0;
    bool yoyo_ = false;
    bool useFrames_ = false;
    bool paused_ = false, killed_ = false, initted_ = false, active_ = false, atEnd_ = false;
    bool attached_ = false;

private:
    friend class SimpleTimeline;
    void updateCycle(bool complete);

    uint64_t renders_ = 0;
    size_t slot_ = 0;  // index in the parent's children
};

}  // namespace platform
