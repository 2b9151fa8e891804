#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/events/Callback.h"
#include "platform/geom/ColorTransform.h"
#include "platform/tween/ease/Ease.h"

namespace platform {

// The vars record of a GreenSock tween or timeline, built by chaining:
//   TweenVars().x(100).alpha(0).ease(Power2::easeOut).onComplete(Callback::member(this, &C::done))
// A number is an absolute end value; "+=n" / "-=n" and any other numeric
// string ("-20") are relative to the value at the start.
class TweenVars {
public:
    class Value {
    public:
        template <class N, std::enable_if_t<std::is_arithmetic_v<N>, int> = 0>
        Value(N v) : number(double(v)) {}                           // NOLINT: implicit
        Value(const char* text) : Value(std::string_view(text)) {}  // NOLINT: implicit
        Value(const std::string& text) : Value(std::string_view(text)) {}  // NOLINT: implicit
        explicit Value(std::string_view text);

        double number = 0;
        bool relative = false;
    };

    // What a tween drives; the first nine are the display properties.
    enum class Key : uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible, Width, Height, AutoAlpha, Frame, Color };
    static constexpr int kKeyCount = 12;
    struct Target {
        Key key;
        Value value;
    };
    enum class ColorMode : uint8_t { Tint, RemoveTint, Transform };
    enum class Overwrite : uint8_t { None, All, Auto };

    TweenVars& x(Value v) { return set(Key::X, v); }
    TweenVars& y(Value v) { return set(Key::Y, v); }
    TweenVars& scaleX(Value v) { return set(Key::ScaleX, v); }
    TweenVars& scaleY(Value v) { return set(Key::ScaleY, v); }
    TweenVars& scale(Value v) { return set(Key::ScaleX, v).set(Key::ScaleY, v); }
    TweenVars& rotation(Value v) { return set(Key::Rotation, v); }
    TweenVars& alpha(Value v) { return set(Key::Alpha, v); }
    TweenVars& visible(bool v) { return set(Key::Visible, Value(v ? 1 : 0)); }
    TweenVars& width(Value v) { return set(Key::Width, v); }
    TweenVars& height(Value v) { return set(Key::Height, v); }
    // alpha, with visible = false while it is 0.
    TweenVars& autoAlpha(Value v) { return set(Key::AutoAlpha, v); }
    // A MovieClip's frame (the clip stops on each frame it is moved to).
    TweenVars& frame(Value v) { return set(Key::Frame, v); }
    // The colour transform: towards a solid colour, back to none, or to any
    // transform (all eight fields are interpolated; tints keep the alpha fields).
    TweenVars& tint(uint32_t rgb);
    TweenVars& removeTint();
    TweenVars& colorTransform(const ColorTransform& ct);
    // A display property by name ("x", "scaleY", "visible"…); unknown names
    // raise ReferenceError #1069.
    TweenVars& prop(std::string_view name, Value v);

    TweenVars& delay(double seconds) { delay_ = seconds; return *this; }
    TweenVars& ease(const Ease& e) { ease_ = e; return *this; }
    TweenVars& repeat(int count) { repeat_ = count; return *this; }  // -1: forever
    TweenVars& yoyo(bool on) { yoyo_ = on; return *this; }
    TweenVars& repeatDelay(double seconds) { repeatDelay_ = seconds; return *this; }
    TweenVars& onStart(Callback c) { onStart_ = std::move(c); return *this; }
    TweenVars& onUpdate(Callback c) { onUpdate_ = std::move(c); return *this; }
    TweenVars& onComplete(Callback c) { onComplete_ = std::move(c); return *this; }
    TweenVars& onRepeat(Callback c) { onRepeat_ = std::move(c); return *this; }
    TweenVars& immediateRender(bool on) { immediateRender_ = on; return *this; }
    // "auto" (the default), "none"/false/0, "all"/true/1 (2 is "auto").
    TweenVars& overwrite(const char* mode) { return overwrite(std::string_view(mode)); }
    TweenVars& overwrite(const std::string& mode) { return overwrite(std::string_view(mode)); }
    TweenVars& overwrite(std::string_view mode);
    TweenVars& overwrite(int mode);
    TweenVars& useFrames(bool on) { useFrames_ = on; return *this; }
    TweenVars& paused(bool on) { paused_ = on; return *this; }

    // Takes every field that `other` sets (later values win).
    void merge(const TweenVars& other);

    const std::vector<Target>& targets() const { return targets_; }
    bool has(Key key) const;
    ColorMode colorMode() const { return colorMode_; }
    uint32_t tintColor() const { return tintColor_; }
    const ColorTransform& colorEnd() const { return colorEnd_; }

private:
    friend class Animation;
    friend class TweenLite;
    friend class TimelineLite;

    TweenVars& set(Key key, Value v);

    std::vector<Target> targets_;
    ColorMode colorMode_ = ColorMode::Tint;
    uint32_t tintColor_ = 0;
    ColorTransform colorEnd_;

    std::optional<double> delay_;
    std::optional<Ease> ease_;
    std::optional<int> repeat_;
    std::optional<bool> yoyo_;
    std::optional<double> repeatDelay_;
    Callback onStart_, onUpdate_, onComplete_, onRepeat_;
    std::optional<bool> immediateRender_;
    std::optional<Overwrite> overwrite_;
    std::optional<bool> useFrames_;
    std::optional<bool> paused_;
};

}  // namespace platform
