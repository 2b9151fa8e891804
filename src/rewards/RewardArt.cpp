/*
 * Looks up named artwork and sets frames, text and visibility in a way that tolerates gaps. The
 * lookups return null after logging, and the setters and frame jumps accept null, so callers can
 * nest them, as in gotoFrame(clipIn(...)), without checks in between. The returned pointers are
 * borrowed from the display tree.
 */
#include "rewards/RewardArt.h"

#include <algorithm>

#include "platform/player/Log.h"

namespace longshot::rewards {

namespace {

// A null parent is logged as "(none)", so a failed outer lookup leads to a second line from the
// lookup nested in it.
void missing(const platform::DisplayObjectContainer* parent, std::string_view what, std::string_view name) {
    platform::Log::warning("reward art: " + std::string(parent ? parent->name() : std::string("(none)")) +
                           " has no " + std::string(what) + " '" + std::string(name) + "'; step goes on");
}

}  // namespace

platform::DisplayObject* childIn(const platform::DisplayObjectContainer* parent, std::string_view name) {
    platform::DisplayObject* child = parent ? parent->getChildByName(name) : nullptr;
    if (!child) missing(parent, "child", name);
    return child;
}

platform::MovieClip* clipIn(const platform::DisplayObjectContainer* parent, std::string_view name) {
    // A child of another type fails the cast and is treated like one that isn't there.
    auto* clip = dynamic_cast<platform::MovieClip*>(parent ? parent->getChildByName(name) : nullptr);
    if (!clip) missing(parent, "clip", name);
    return clip;
}

platform::TextField* textIn(const platform::DisplayObjectContainer* parent, std::string_view name) {
    auto* field = dynamic_cast<platform::TextField*>(parent ? parent->getChildByName(name) : nullptr);
    if (!field) missing(parent, "text field", name);
    return field;
}

bool hasLabel(const platform::MovieClip& clip, const std::string& label) {
    const auto labels = clip.currentLabels();
    return std::any_of(labels.begin(), labels.end(), [&](const platform::FrameLabel& l) { return l.name == label; });
}

bool gotoLabel(platform::MovieClip* clip, const std::string& label, bool play) {
    // A null clip gives false without a log line; only a missing label is logged.
    if (!clip) return false;
    if (!hasLabel(*clip, label)) {
        missing(clip, "label", label);
        return false;
    }
    if (play) clip->gotoAndPlay(label);
    else clip->gotoAndStop(label);
    return true;
}

void gotoFrame(platform::MovieClip* clip, int frame, bool play) {
    if (!clip) return;
    // In a clip of 3 frames, 5 becomes 3 and 0 becomes 1. The inner max keeps the upper bound at 1
    // or more, as std::clamp requires bounds in order.
    const int kept = std::clamp(frame, 1, std::max(1, clip->totalFrames()));
    if (kept != frame) missing(clip, "frame", std::to_string(frame));
    if (play) clip->gotoAndPlay(kept);
    else clip->gotoAndStop(kept);
}

void setText(platform::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

void setVisible(platform::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace longshot::rewards
