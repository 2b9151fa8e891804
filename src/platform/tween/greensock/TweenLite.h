#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geom/ColorTransform.h"
#include "platform/tween/ease/Ease.h"
#include "platform/tween/greensock/Animation.h"

namespace platform {

class DisplayObject;
class MovieClip;

// A GreenSock tween of one display object. It starts at the root clock's
// time plus its delay and first renders on the next tick; start values are
// read then (from/fromTo apply theirs at once). A tween of duration 0 without
// delay completes inside the call that makes it. With overwrite "auto" the
// first render takes the overlapping properties away from running tweens of
// the same target ("all" kills them all at creation, "none" leaves them).
// A tween whose target is destroyed ends silently.
class TweenLite : public Animation {
public:
    static constexpr const char* version = "12.1.5";

    TweenLite(DisplayObject* target, double duration, const TweenVars& vars);
    ~TweenLite() override;

    static std::shared_ptr<TweenLite> to(DisplayObject* target, double duration, const TweenVars& vars);
    static std::shared_ptr<TweenLite> from(DisplayObject* target, double duration, const TweenVars& vars);
    static std::shared_ptr<TweenLite> fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                                             const TweenVars& toVars);
    // A zero-length tween: the values are set at once.
    static std::shared_ptr<TweenLite> set(DisplayObject* target, const TweenVars& vars);
    // Calls `callback` after `delay` seconds (or frames).
    static std::shared_ptr<TweenLite> delayedCall(double delay, Callback callback, bool useFrames = false);

    // Kills the target's tweens (in timelines too) without any callback;
    // with `properties`, only those properties, and a tween left with none dies.
    static void killTweensOf(DisplayObject* target, bool onlyActive = false);
    static void killTweensOf(DisplayObject* target, bool onlyActive, const TweenVars& properties);
    static void killTweensOf(DisplayObject* target, const TweenVars& properties) {
        killTweensOf(target, false, properties);
    }
    static std::vector<std::shared_ptr<TweenLite>> getTweensOf(DisplayObject* target, bool onlyActive = false);

    // Null for a delayed call or once the target is destroyed.
    DisplayObject* target() const;
    bool isDelayedCall() const { return delayedCall_; }
    // Removes properties from this tween (a tween left with none is killed).
    void killVars(const TweenVars& properties);

protected:
    enum class Kind { To, From, FromTo };
    TweenLite(DisplayObject* target, double duration, const TweenVars& vars, Kind kind, const TweenVars* fromVars,
              bool withRepeats);
    struct DelayedCall {};
    TweenLite(DelayedCall, double delay, Callback callback, bool useFrames, bool withRepeats);

    bool prepare() override;
    void renderState(double prevTime, int prevCycle, bool suppressEvents, bool force) override;
    bool targetGone() const override;

    // The shared_ptr the factories return, held by the timeline from now on.
    template <class T>
    static std::shared_ptr<T> owned(T* made) {
        std::shared_ptr<T> tween(made);
        tween->adopt();
        return tween;
    }
    static uint32_t keyMask(const TweenVars& vars);
    void killKeys(uint32_t mask);
    // The eased share of the change at the last render.
    double ratio() const { return ratio_; }
    // Start values again for the remaining part of the tween (updateTo).
    void reinitialise(double currentRatio);

private:
    struct PropTween {
        TweenVars::Key key;
        double start, change, end;
    };
    static TweenVars delayedCallVars(double delay, Callback callback, bool useFrames);
    void begin(Kind kind);
    void applyAutoOverwrite();
    void killSiblings();
    void apply(TweenVars::Key key, double value);
    void applyInstantly(const TweenVars& values);
    ColorTransform colorTarget(const TweenVars& vars, const ColorTransform& from) const;

    DisplayObject* target_ = nullptr;
    std::weak_ptr<const void> targetLife_;
    MovieClip* clip_ = nullptr;
    bool delayedCall_ = false;
    TweenVars::Overwrite overwrite_ = TweenVars::Overwrite::Auto;
    Ease ease_;
    std::vector<PropTween> props_;
    bool color_ = false;
    ColorTransform colorStart_, colorEnd_;
    std::optional<TweenVars> startAt_;
    bool runBackwards_ = false;
    uint32_t killedKeys_ = 0;
    double ratio_ = 0;
};

}  // namespace platform
