/*
 * Collects the settings of a tween: a list of target values with at most one entry per key, and
 * options that stay empty until set. The setters return the object so that calls can be chained.
 * Colour is split in two: an entry in the list says that colour is tweened, and separate fields
 * say how. TweenLite reads all this when it prepares, and TweenMax::updateTo() uses merge() to lay
 * new settings over old ones.
 */
#include "platform/tween/greensock/TweenVars.h"

#include <algorithm>

#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/tween/DisplayProperty.h"
#include "platform/value/Convert.h"

namespace platform {

// Text is relative with or without a sign: "5" and "+=5" both add 5, and "-5" and "-=5" both
// subtract 5.
TweenVars::Value::Value(std::string_view text) : relative(true) {
    if (text.size() >= 2 && text[1] == '=' && (text[0] == '+' || text[0] == '-')) {
        const double n = Convert::stringToNumber(text.substr(2));
        number = text[0] == '-' ? -n : n;
    } else {
        number = Convert::stringToNumber(text);
    }
}

// A repeated key is replaced in place, so the last value wins but the key keeps its position in
// the order of writing.
TweenVars& TweenVars::set(Key key, Value v) {
    for (Target& t : targets_)
        if (t.key == key) {
            t.value = v;
            return *this;
        }
    targets_.push_back({key, v});
    return *this;
}

bool TweenVars::has(Key key) const {
    return std::any_of(targets_.begin(), targets_.end(), [key](const Target& t) { return t.key == key; });
}

// The top byte is dropped, so 0xff336699 becomes 0x336699. The 0 stored under the colour key is
// just a marker; the colour comes from the mode and its field.
TweenVars& TweenVars::tint(uint32_t rgb) {
    colorMode_ = ColorMode::Tint;
    tintColor_ = rgb & 0xffffffu;
    return set(Key::Color, Value(0));
}

// Shares the one colour entry with the other colour setters, so the last of them called decides
// the mode.
TweenVars& TweenVars::removeTint() {
    colorMode_ = ColorMode::RemoveTint;
    return set(Key::Color, Value(0));
}

TweenVars& TweenVars::colorTransform(const ColorTransform& ct) {
    colorMode_ = ColorMode::Transform;
    colorEnd_ = ct;
    return set(Key::Color, Value(0));
}

// The first three names are handled before the lookup, since they have setters of their own. The
// cast at the end depends on the first keys matching the DisplayProperty ids. An unknown name
// throws and leaves the vars unchanged.
TweenVars& TweenVars::prop(std::string_view name, Value v) {
    if (name == "autoAlpha") return autoAlpha(v);
    if (name == "frame") return frame(v);
    if (name == "scale") return scale(v);
    auto id = DisplayProperty::find(name);
    if (!id)
        throw ScriptError("ReferenceError", 1069,
                          "Error #1069: Property " + std::string(name) +
                              " not found on flash.display.DisplayObject and there is no default value.");
    return set(Key(int(*id)), v);
}

// Matching is exact and case-sensitive, so "All" gets the warning and falls back to auto.
TweenVars& TweenVars::overwrite(std::string_view mode) {
    if (mode == "none" || mode == "false" || mode == "0") overwrite_ = Overwrite::None;
    else if (mode == "all" || mode == "true" || mode == "1") overwrite_ = Overwrite::All;
    else if (mode == "auto" || mode == "2") overwrite_ = Overwrite::Auto;
    else {
        Log::warning("tween overwrite mode \"" + std::string(mode) + "\" is not supported; using \"auto\"");
        overwrite_ = Overwrite::Auto;
    }
    return *this;
}

TweenVars& TweenVars::overwrite(int mode) {
    if (mode == 0) overwrite_ = Overwrite::None;
    else if (mode == 1) overwrite_ = Overwrite::All;
    else {
        if (mode != 2) Log::warning("tween overwrite mode " + std::to_string(mode) + " is not supported; using auto");
        overwrite_ = Overwrite::Auto;
    }
    return *this;
}

// Merging {x: 200, alpha: 0} into {x: 100, y: 50} gives x 200, y 50 and alpha 0. An option left
// empty in `other` keeps its old value, so a merge can replace an option but not clear it.
void TweenVars::merge(const TweenVars& other) {
    for (const Target& t : other.targets_) set(t.key, t.value);
    // The colour fields have no empty state, so they are copied just when `other` really tweens
    // colour; otherwise its defaults would overwrite a tint set here.
    if (other.has(Key::Color)) {
        colorMode_ = other.colorMode_;
        tintColor_ = other.tintColor_;
        colorEnd_ = other.colorEnd_;
    }
    if (other.delay_) delay_ = other.delay_;
    if (other.ease_) ease_ = other.ease_;
    if (other.repeat_) repeat_ = other.repeat_;
    if (other.yoyo_) yoyo_ = other.yoyo_;
    if (other.repeatDelay_) repeatDelay_ = other.repeatDelay_;
    if (other.onStart_) onStart_ = other.onStart_;
    if (other.onUpdate_) onUpdate_ = other.onUpdate_;
    if (other.onComplete_) onComplete_ = other.onComplete_;
    if (other.onRepeat_) onRepeat_ = other.onRepeat_;
    if (other.immediateRender_) immediateRender_ = other.immediateRender_;
    if (other.overwrite_) overwrite_ = other.overwrite_;
    if (other.useFrames_) useFrames_ = other.useFrames_;
    if (other.paused_) paused_ = other.paused_;
}

}  // namespace platform
