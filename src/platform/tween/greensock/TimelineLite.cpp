/*
 * Builds a sequence by turning each position into a time on the timeline's own clock and storing
 * the child there. The building methods all lead to the single-child add, which resolves the
 * position, applies the child's delay and passes it to addChild. The duration comes from the
 * children and is cached; a change to a child marks it stale here and in the enclosing timelines.
 * Labels are an unsorted list of names and times that text positions are looked up in.
 */
#include "platform/tween/greensock/TimelineLite.h"

#include <cmath>

#include "platform/player/Log.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Convert.h"

namespace platform {

TimelineLite::TimelineLite(const TweenVars& vars) : TimelineLite(vars, false) {}

TimelineLite::TimelineLite(const TweenVars& vars, bool withRepeats) : SimpleTimeline(vars, withRepeats) {}

// The children are scanned only after timingChanged has set the flag, so a run of adds without a
// read between them costs one scan.
double TimelineLite::duration() const {
    if (durationDirty_) {
        cachedDuration_ = childrenEnd();
        durationDirty_ = false;
    }
    return cachedDuration_;
}

// The parent's childTimingChanged calls its own timingChanged, so the mark climbs through the
// attached timelines. It stops at one that is off its parent.
void TimelineLite::timingChanged() {
    durationDirty_ = true;
    if (attached_ && parent_) parent_->childTimingChanged();
}

TimelineLite& TimelineLite::add(std::shared_ptr<Animation> child, const Position& position) {
    if (!child || child.get() == this || !engineAlive()) return *this;
    // Resolved before the child goes in, as the default position reads the current end. With the
    // end at 3 and a delay of 0.5, the child starts at 3.5.
    const double at = resolve(position, true);
    adopt();
    addChild(*child, child, at + child->delay());
    // A finished timeline that grows plays on.
    if (!attached_ && !killed_ && duration() > time_ + kTiny) reattach();
    return *this;
}

TimelineLite& TimelineLite::add(const std::vector<std::shared_ptr<Animation>>& children, const Position& position,
                                Align align, double stagger) {
    // Resolved once, so the base stays put while the added children push the end outwards.
    double at = resolve(position, true);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto& child = children[i];
        if (!child) continue;
        // From position 1 with a stagger of 0.2, the third child goes to 1.4. Start subtracts the
        // delay that add puts back, so the delay cancels out. A null child still uses up its
        // stagger step in Normal and Start.
        switch (align) {
        case Align::Normal: add(child, at + double(i) * stagger); break;
        case Align::Start: add(child, at + double(i) * stagger - child->delay()); break;
        case Align::Sequence:
            add(child, at);
            // Read after add, so the start includes the delay: at 1, with delay 0.5, length 2 and
            // stagger 0.25, the child starts at 1.5 and the next position is 3.75.
            at = child->startTime() + child->totalDuration() + stagger;
            break;
        }
    }
    return *this;
}

// The sum is passed as a plain time. A negative offset overlaps: with the end at 3, -0.5 gives
// 2.5.
TimelineLite& TimelineLite::append(std::shared_ptr<Animation> child, double offset) {
    return add(std::move(child), duration() + offset);
}

TimelineLite& TimelineLite::appendMultiple(const std::vector<std::shared_ptr<Animation>>& children, double offset,
                                           Align align, double stagger) {
    return add(children, duration() + offset, align, stagger);
}

// Differs from add only in its default position, which is 0 and not the current end.
TimelineLite& TimelineLite::insert(std::shared_ptr<Animation> child, const Position& position) {
    return add(std::move(child), position);
}

TimelineLite& TimelineLite::insertMultiple(const std::vector<std::shared_ptr<Animation>>& children,
                                           const Position& position, Align align, double stagger) {
    return add(children, position, align, stagger);
}

TimelineLite& TimelineLite::to(DisplayObject* target, double duration, const TweenVars& vars,
                               const Position& position) {
    return add(TweenMax::to(target, duration, vars), position);
}

TimelineLite& TimelineLite::from(DisplayObject* target, double duration, const TweenVars& vars,
                                 const Position& position) {
    return add(TweenMax::from(target, duration, vars), position);
}

TimelineLite& TimelineLite::fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                                   const TweenVars& toVars, const Position& position) {
    return add(TweenMax::fromTo(target, duration, fromVars, toVars), position);
}

TimelineLite& TimelineLite::set(DisplayObject* target, const TweenVars& vars, const Position& position) {
    // The time is needed for the playhead test below, and add then receives the number, so the
    // text is not resolved twice. An immediateRender already set in the vars is left as it is.
    const double at = resolve(position, true);
    TweenVars v = vars;
    // Set at once only when it lands on the playhead.
    if (!v.immediateRender_) v.immediateRender(std::abs(at - time_) < kTiny && !paused_);
    return add(TweenMax::to(target, 0, v), at);
}

TimelineLite& TimelineLite::call(Callback callback, const Position& position) {
    return add(TweenLite::delayedCall(0, std::move(callback)), position);
}

TimelineLite& TimelineLite::addLabel(const std::string& label, const Position& position) {
    // Must come before the loop, because resolving an unknown label appends to labels_. A known
    // name is moved to the new time and not added again.
    const double at = resolve(position, true);
    for (auto& [name, time] : labels_)
        if (name == label) {
            time = at;
            return *this;
        }
    labels_.emplace_back(label, at);
    return *this;
}

TimelineLite& TimelineLite::removeLabel(const std::string& label) {
    std::erase_if(labels_, [&](const auto& l) { return l.first == label; });
    return *this;
}

std::optional<double> TimelineLite::labelTime(const std::string& label) const {
    for (const auto& [name, time] : labels_)
        if (name == label) return time;
    return std::nullopt;
}

double TimelineLite::getLabelTime(const std::string& label) const {
    return labelTime(label).value_or(-1);
}

std::string TimelineLite::currentLabel() const {
    const std::pair<std::string, double>* best = nullptr;
    // The list is in order of adding, so all of it is searched. On equal times the later entry
    // wins: with a at 1, b and c at 3 and the time at 3.5, the result is c.
    for (const auto& l : labels_)
        if (l.second <= time_ + kTiny && (!best || l.second >= best->second)) best = &l;
    return best ? best->first : std::string();
}

TimelineLite& TimelineLite::seek(const Position& position, bool suppressEvents) {
    // Seeking does not create labels: an unknown one logs a warning and goes to time 0.
    Animation::seek(resolve(position, false), suppressEvents);
    return *this;
}

TimelineLite& TimelineLite::stop() {
    pause();
    return *this;
}

TimelineLite& TimelineLite::clear() {
    // children() returns its own list of references, so removing entries does not disturb the loop
    // and each child outlives its removal.
    for (const auto& child : children()) removeChild(*child);
    labels_.clear();
    return *this;
}

double TimelineLite::resolve(const Position& position, bool addMissingLabels) {
    if (position.time()) return *position.time();
    return resolveText(position.text(), addMissingLabels);
}

double TimelineLite::resolveText(const std::string& text, bool addMissingLabels) {
    if (text.empty()) return duration();
    const size_t eq = text.find('=');
    if (eq == std::string::npos) {
        // A number is tried before a label, so text that reads as a number is taken as a time even
        // if a label has that name.
        const double number = Convert::stringToNumber(text);
        if (!std::isnan(number)) return number;
        if (auto t = labelTime(text)) return *t;
        if (addMissingLabels) {
            const double end = duration();
            labels_.emplace_back(text, end);
            return end;
        }
        Log::warning("timeline label \"" + text + "\" not found; using time 0");
        return 0;
    }
    // The check for 0 comes first because the character before the sign of equality is read next.
    if (eq == 0 || (text[eq - 1] != '+' && text[eq - 1] != '-')) {
        Log::warning("timeline position \"" + text + "\" not understood; using the end");
        return duration();
    }
    const double offset = (text[eq - 1] == '-' ? -1 : 1) * Convert::stringToNumber(text.substr(eq + 1));
    // For "intro-=0.5" with intro at 2, the base is the text before the minus and the result is
    // 1.5. For "+=1" nothing precedes the sign, so the base is the end. The split is at the first
    // '=', so the recursion goes one level deep.
    const double base = eq > 1 ? resolveText(text.substr(0, eq - 1), addMissingLabels) : duration();
    return base + offset;
}

}  // namespace platform
