/*
 * Animates one display object by keeping a start, change and end for each tweened property and
 * writing eased values between them. A constructor registers the tween under its target and may
 * render at once; after that, prepare() reads start values and renderState() writes to the target.
 * Colour is kept apart from the other properties because a whole ColorTransform is blended. Tweens
 * of one target find each other through the engine's list, which the kill functions and both
 * overwrite modes walk. The target is held as a raw pointer, so its life token has to be checked
 * before the pointer is used after a pause or a script.
 */
#include "platform/tween/greensock/TweenLite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/tween/DisplayProperty.h"
#include "platform/tween/ease/Quad.h"
#include "platform/tween/greensock/TweenEngine.h"
#include "platform/value/NumberFormat.h"

namespace platform {

using Key = TweenVars::Key;

// Keys are cast straight to DisplayProperty ids in prepare(), apply() and applyInstantly(). If the
// two enums drifted apart, a tween would silently drive the wrong property.
static_assert(int(Key::X) == DisplayProperty::X && int(Key::Y) == DisplayProperty::Y &&
                  int(Key::ScaleX) == DisplayProperty::ScaleX && int(Key::ScaleY) == DisplayProperty::ScaleY &&
                  int(Key::Rotation) == DisplayProperty::Rotation && int(Key::Alpha) == DisplayProperty::Alpha &&
                  int(Key::Visible) == DisplayProperty::Visible && int(Key::Width) == DisplayProperty::Width &&
                  int(Key::Height) == DisplayProperty::Height,
              "the first tween keys are the display properties");

namespace {

// Key sets are 32-bit masks, so a key's number must stay below 32; a larger shift is undefined.
constexpr uint32_t bit(Key key) {
    return 1u << unsigned(key);
}

double lerp(double a, double b, double r) {
    return r == 1 ? b : r == 0 ? a : a + (b - a) * r;
}

ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double r) {
    ColorTransform c;
    c.redMultiplier = lerp(a.redMultiplier, b.redMultiplier, r);
    c.greenMultiplier = lerp(a.greenMultiplier, b.greenMultiplier, r);
    c.blueMultiplier = lerp(a.blueMultiplier, b.blueMultiplier, r);
    c.alphaMultiplier = lerp(a.alphaMultiplier, b.alphaMultiplier, r);
    c.redOffset = lerp(a.redOffset, b.redOffset, r);
    c.greenOffset = lerp(a.greenOffset, b.greenOffset, r);
    c.blueOffset = lerp(a.blueOffset, b.blueOffset, r);
    c.alphaOffset = lerp(a.alphaOffset, b.alphaOffset, r);
    return c;
}

}  // namespace

TweenLite::TweenLite(DisplayObject* target, double duration, const TweenVars& vars)
    : TweenLite(target, duration, vars, Kind::To, nullptr, false) {}

// begin() comes last because it may render, which needs the life token, the start values and the
// registration in place. It runs during construction, so virtual calls reach TweenLite's versions
// and not those of a subclass.
TweenLite::TweenLite(DisplayObject* target, double duration, const TweenVars& vars, Kind kind,
                     const TweenVars* fromVars, bool withRepeats)
    : Animation(duration, vars, withRepeats), target_(target) {
    if (!target_)
        throw ScriptError("Error", 0,
                          "Cannot tween a null object. Duration: " + NumberFormat::toString(duration));
    targetLife_ = target_->lifeToken();
    overwrite_ = vars.overwrite_.value_or(TweenVars::Overwrite::Auto);
    // The from values are copied because prepare() may not use them until long after the caller's
    // object is gone.
    if (kind == Kind::FromTo && fromVars) startAt_ = *fromVars;
    runBackwards_ = kind == Kind::From;
    engine_->addTweenOf(target_, this);
    begin(kind);
}

// Without a target the call is never registered with the engine, so killTweensOf() and
// getTweensOf() do not find it. It also skips begin().
TweenLite::TweenLite(DelayedCall, double delay, Callback callback, bool useFrames, bool withRepeats)
    : Animation(0, delayedCallVars(delay, std::move(callback), useFrames), withRepeats), delayedCall_(true) {
    overwrite_ = TweenVars::Overwrite::None;
}

// The target may already be destroyed here, so its address serves just as the lookup key and is
// not dereferenced.
TweenLite::~TweenLite() {
    if (target_ && engineAlive()) engine_->removeTweenOf(target_, this);
}

TweenVars TweenLite::delayedCallVars(double delay, Callback callback, bool useFrames) {
    TweenVars v;
    v.delay(delay).useFrames(useFrames).onComplete(std::move(callback)).overwrite(0).immediateRender(false);
    return v;
}

// Siblings are killed before the optional first render, so "all" takes effect even for a tween
// that waits. A plain tween renders at once if both duration and delay are 0; with duration 0 and
// delay 2 it waits.
void TweenLite::begin(Kind kind) {
    if (overwrite_ == TweenVars::Overwrite::All) killSiblings();
    bool immediate = false;
    switch (kind) {
    case Kind::To: immediate = vars_.immediateRender_.value_or(duration_ == 0 && delay_ == 0); break;
    case Kind::From: immediate = vars_.immediateRender_.value_or(true); break;
    case Kind::FromTo:
        // Either set of vars can turn the immediate render off.
        immediate = vars_.immediateRender_.value_or(true) && (!startAt_ || startAt_->immediateRender_.value_or(true));
        break;
    }
    // The time is counted from the end of the delay: a from tween with delay 2 renders at -2 and
    // so shows its start values while it waits.
    if (immediate) render(-delay_, false, true);
}

std::shared_ptr<TweenLite> TweenLite::to(DisplayObject* target, double duration, const TweenVars& vars) {
    return owned(new TweenLite(target, duration, vars, Kind::To, nullptr, false));
}

std::shared_ptr<TweenLite> TweenLite::from(DisplayObject* target, double duration, const TweenVars& vars) {
    return owned(new TweenLite(target, duration, vars, Kind::From, nullptr, false));
}

std::shared_ptr<TweenLite> TweenLite::fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                                             const TweenVars& toVars) {
    return owned(new TweenLite(target, duration, toVars, Kind::FromTo, &fromVars, false));
}

std::shared_ptr<TweenLite> TweenLite::set(DisplayObject* target, const TweenVars& vars) {
    return to(target, 0, vars);
}

std::shared_ptr<TweenLite> TweenLite::delayedCall(double delay, Callback callback, bool useFrames) {
    return owned(new TweenLite(DelayedCall{}, delay, std::move(callback), useFrames, false));
}

// The engine lists tweens by address, and a new object can get the address of a destroyed one. The
// expired life token tells the old object's tweens from those of this target.
void TweenLite::killTweensOf(DisplayObject* target, bool onlyActive) {
    if (!target) return;
    for (TweenLite* t : TweenEngine::current().tweensOf(target))
        if (!t->killed_ && !t->targetLife_.expired() && (!onlyActive || t->isActive())) t->kill();
}

// Just the keys of `properties` count; their values are ignored.
void TweenLite::killTweensOf(DisplayObject* target, bool onlyActive, const TweenVars& properties) {
    if (!target) return;
    const uint32_t mask = keyMask(properties);
    for (TweenLite* t : TweenEngine::current().tweensOf(target))
        if (!t->killed_ && !t->targetLife_.expired() && (!onlyActive || t->isActive())) t->killKeys(mask);
}

std::vector<std::shared_ptr<TweenLite>> TweenLite::getTweensOf(DisplayObject* target, bool onlyActive) {
    std::vector<std::shared_ptr<TweenLite>> out;
    if (!target) return out;
    for (TweenLite* t : TweenEngine::current().tweensOf(target)) {
        if (t->killed_ || t->targetLife_.expired() || (onlyActive && !t->isActive())) continue;
        // A tween without a shared_ptr owner, such as one still inside its constructor, cannot be
        // returned and is left out.
        if (auto held = std::static_pointer_cast<TweenLite>(t->weak_from_this().lock())) out.push_back(held);
    }
    return out;
}

DisplayObject* TweenLite::target() const {
    return targetGone() ? nullptr : target_;
}

// False for a delayed call, which has no target to lose.
bool TweenLite::targetGone() const {
    return target_ && targetLife_.expired();
}

void TweenLite::killVars(const TweenVars& properties) {
    killKeys(keyMask(properties));
}

// The link covers alpha and autoAlpha but not visible: killing visible leaves an autoAlpha tween
// running, and that still sets visibility.
uint32_t TweenLite::keyMask(const TweenVars& vars) {
    uint32_t mask = 0;
    for (const TweenVars::Target& t : vars.targets_) {
        mask |= bit(t.key);
        // autoAlpha drives alpha: each overwrites the other.
        if (t.key == Key::Alpha || t.key == Key::AutoAlpha) mask |= bit(Key::Alpha) | bit(Key::AutoAlpha);
    }
    return mask;
}

// The killed bits are remembered because props_ is empty before the first prepare(), which then
// skips those keys. For a tween of x and y, killing x leaves y running; killing y as well leaves
// no key and ends the tween.
void TweenLite::killKeys(uint32_t mask) {
    const uint32_t own = keyMask(vars_);
    if (!(own & mask)) return;
    killedKeys_ |= mask;
    std::erase_if(props_, [mask](const PropTween& p) { return (mask & bit(p.key)) != 0; });
    if (mask & bit(Key::Color)) color_ = false;
    if ((own & ~killedKeys_) == 0) kill();
}

void TweenLite::killSiblings() {
    for (TweenLite* t : engine_->tweensOf(target_))
        if (t != this && !t->killed_) t->kill();
}

// Called from prepare() once props_ is built, so a key that was skipped there, such as a frame on
// something other than a MovieClip, takes nothing from other tweens.
void TweenLite::applyAutoOverwrite() {
    double myStart = 0;
    if (!globalStart(myStart)) return;
    uint32_t mine = color_ ? bit(Key::Color) : 0;
    for (const PropTween& p : props_) mine |= bit(p.key);
    if (mine & (bit(Key::Alpha) | bit(Key::AutoAlpha))) mine |= bit(Key::Alpha) | bit(Key::AutoAlpha);
    const bool zeroDuration = duration_ == 0;
    for (TweenLite* other : engine_->tweensOf(target_)) {
        if (other == this || other->killed_ || !other->attached_ || other->paused_ || other->targetLife_.expired())
            continue;
        // Start times in frames and in seconds cannot be compared.
        if (other->useFrames_ != useFrames_) continue;
        double start = 0;
        if (!other->globalStart(start)) continue;
        if (start > myStart + kTiny) continue;                           // it starts later
        // With this tween starting at 5, one that began at 3 and lasts 1 is over and left alone;
        // one that lasts 4 would run to 7 and loses the shared keys.
        if (start + other->totalDuration() <= myStart + kTiny) continue;  // it is over
        // Of two tweens with the same start, one that has already rendered still loses its keys,
        // unless this tween has zero duration.
        if ((zeroDuration || !other->initted_) && myStart - start <= 2 * kTiny) continue;  // they start together
        other->killKeys(mine);
    }
}

// Works out the end colour from the current one. Removing a tint resets red, green and blue but
// keeps the alpha multiplier and offset, so a faded object stays faded; a given transform replaces
// all eight fields.
ColorTransform TweenLite::colorTarget(const TweenVars& vars, const ColorTransform& from) const {
    ColorTransform ct = from;
    switch (vars.colorMode_) {
    case TweenVars::ColorMode::Tint: ct.setColor(vars.tintColor_); break;
    case TweenVars::ColorMode::RemoveTint:
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 0;
        break;
    case TweenVars::ColorMode::Transform: ct = vars.colorEnd_; break;
    }
    return ct;
}

// Needs clip_ to be set already, or frame values are skipped. Each value is written before the
// next is read, so the list order matters when one property affects another.
void TweenLite::applyInstantly(const TweenVars& values) {
    DisplayObject& t = *target_;
    for (const TweenVars::Target& v : values.targets_) {
        if (v.key == Key::Color) {
            t.setColorTransform(colorTarget(values, t.colorTransform()));
            continue;
        }
        double start = 0;
        if (v.key == Key::Frame) {
            if (!clip_) continue;
            start = clip_->currentFrame();
        } else if (v.key == Key::AutoAlpha) {
            start = t.alpha();
        } else {
            start = DisplayProperty::get(t, DisplayProperty::Id(int(v.key)));
        }
        // With x at 50, a relative 10 sets 60 and an absolute 10 sets 10.
        apply(v.key, v.value.relative ? start + v.value.number : v.value.number);
    }
}

// Reads the start values from the target as it is now, and may run again after updateTo(). Returns
// false if the tween has been killed.
bool TweenLite::prepare() {
    ease_ = vars_.ease_.value_or(Quad::easeOut);
    if (delayedCall_) return true;
    DisplayObject& t = *target_;
    clip_ = dynamic_cast<MovieClip*>(target_);
    // The from values must be on the target before the loop below reads its start values. They are
    // dropped afterwards so that a second run does not jump back to them.
    if (startAt_) {
        applyInstantly(*startAt_);
        startAt_.reset();
    }
    props_.clear();
    color_ = false;
    for (const TweenVars::Target& v : vars_.targets_) {
        if (killedKeys_ & bit(v.key)) continue;
        double start = 0;
        switch (v.key) {
        case Key::Color:
            colorStart_ = t.colorTransform();
            colorEnd_ = colorTarget(vars_, colorStart_);
            color_ = true;
            continue;
        case Key::Frame:
            if (!clip_) {
                Log::warning("a frame tween needs a MovieClip, not a " + t.className());
                continue;
            }
            start = clip_->currentFrame();
            break;
        case Key::AutoAlpha: start = t.alpha(); break;
        default: start = DisplayProperty::get(t, DisplayProperty::Id(int(v.key))); break;
        }
        // With x at 50, a relative 30 gives end 80 and change 30; an absolute 30 gives end 30 and
        // change -20.
        const double end = v.value.relative ? start + v.value.number : v.value.number;
        props_.push_back({v.key, start, end - start, end});
    }
    // For a from tween the values in vars are the beginning: with x at 100 and a from value of 0,
    // the pair read as 100 to 0 becomes 0 to 100. The flag is cleared, so a later run treats the
    // vars as end values.
    if (runBackwards_) {
        for (PropTween& p : props_) {
            std::swap(p.start, p.end);
            p.change = p.end - p.start;
        }
        std::swap(colorStart_, colorEnd_);
        runBackwards_ = false;
    }
    // Has to follow the loop, since overwriting goes by the properties actually collected.
    if (overwrite_ == TweenVars::Overwrite::Auto && (color_ || !props_.empty())) applyAutoOverwrite();
    return !killed_;
}

void TweenLite::reinitialise(double currentRatio) {
    prepare();
    // A finished curve has no remaining share, and a ratio of 1 would divide by zero below. The
    // negated test also stops on NaN.
    if (!(currentRatio < 1)) return;
    // Keep the curve: from here the remaining share of it leads to the new ends.
    const double stretch = 1 / (1 - currentRatio);
    // Say x went from 0 towards 100, stands at 25 with ratio 0.25, and now ends at 200. The change
    // of 175 is stretched by 1/0.75 to 233.33 and the start becomes -33.33, so ratio 0.25 still
    // gives 25 and there is no jump.
    for (PropTween& p : props_) {
        p.change *= stretch;
        p.start = p.end - p.change;
    }
    if (color_) {
        ColorTransform& s = colorStart_;
        const ColorTransform& e = colorEnd_;
        auto stretchField = [stretch](double& start, double end) { start = end - (end - start) * stretch; };
        stretchField(s.redMultiplier, e.redMultiplier);
        stretchField(s.greenMultiplier, e.greenMultiplier);
        stretchField(s.blueMultiplier, e.blueMultiplier);
        stretchField(s.alphaMultiplier, e.alphaMultiplier);
        stretchField(s.redOffset, e.redOffset);
        stretchField(s.greenOffset, e.greenOffset);
        stretchField(s.blueOffset, e.blueOffset);
        stretchField(s.alphaOffset, e.alphaOffset);
    }
}

void TweenLite::apply(Key key, double value) {
    switch (key) {
    case Key::AutoAlpha:
        target_->setAlpha(value);
        target_->setVisible(value != 0);
        break;
    case Key::Frame:
        if (clip_) {
            // Rounds to the nearest frame, so 4.6 shows frame 5. The clip is moved just when that
            // frame differs from the current one, not on every tick.
            const int frame = int(std::floor(value + 0.5));
            if (clip_->currentFrame() != frame) clip_->gotoAndStop(frame);
        }
        break;
    case Key::Color: break;
    default: DisplayProperty::set(*target_, DisplayProperty::Id(int(key)), value); break;
    }
}

// With no duration there is no progress to ease, so atEnd_ picks the start or the end. The ease is
// asked strictly between the two, and a ratio of exactly 1 writes the stored end without rounding
// error.
void TweenLite::renderState(double, int, bool, bool) {
    if (delayedCall_) return;
    double r = 0;
    if (!(duration_ > 0)) r = atEnd_ ? 1 : 0;
    else if (time_ >= duration_) r = 1;
    else if (time_ > 0) r = ease_.ratio(time_ / duration_);
    ratio_ = r;
    for (size_t i = 0; i < props_.size(); ++i) {
        // Writing a frame can run a script that kills this tween's properties and shrinks props_.
        // The copy and the index stay usable then, where a reference or iterator could dangle.
        const PropTween p = props_[i];
        apply(p.key, r == 1 ? p.end : r == 0 ? p.start : p.start + p.change * r);
        if (targetLife_.expired()) {  // a frame script it ran destroyed the target
            kill();
            return;
        }
    }
    if (color_) target_->setColorTransform(lerp(colorStart_, colorEnd_, r));
}

}  // namespace platform
