/*
 * Keeps child animations at start times on a local clock and renders them whenever that clock
 * moves. A root is moved by advanceTo and a nested timeline by renderState, and both end in
 * renderChildren. Removing a child only nulls its entry and adding one appends, so the index loops
 * of a running render stay valid when callbacks change the list. tidy closes the holes, sorts and
 * renumbers the slots once no render is running.
 */
#include "platform/tween/greensock/SimpleTimeline.h"

#include <algorithm>

#include "platform/tween/greensock/TweenEngine.h"

namespace platform {

namespace {

// Null while no shared_ptr owns the animation yet, as during its constructor, so callers test the
// result.
std::shared_ptr<Animation> lockAnimation(Animation& a) {
    return std::static_pointer_cast<Animation>(a.weak_from_this().lock());
}

// Counts nested renders of one timeline; children are only moved about when none runs.
class RenderScope {
public:
    explicit RenderScope(int& depth) : depth_(depth) { ++depth_; }
    ~RenderScope() { --depth_; }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

private:
    int& depth_;
};

}  // namespace

SimpleTimeline::SimpleTimeline(TweenEngine& engine, bool useFrames) : Animation(engine, useFrames) {
    autoRemoveChildren_ = true;
    initted_ = true;
}

SimpleTimeline::SimpleTimeline(const TweenVars& vars, bool withRepeats) : Animation(0, vars, withRepeats) {
    sortChildren_ = true;
}

// The entries move to a local first, so the references drop only after every child has lost its
// pointer to this timeline.
SimpleTimeline::~SimpleTimeline() {
    std::vector<Child> gone;
    gone.swap(children_);
    for (Child& c : gone)
        if (c.animation) {
            c.animation->attached_ = false;
            c.animation->parent_ = nullptr;
        }
}

void SimpleTimeline::advanceTo(double time) {
    // Children added before a shared_ptr owned them get their reference here, ahead of any
    // callback. The count spares the scan when none are waiting.
    if (unheld_ > 0)
        for (Child& c : children_)
            if (c.animation && !c.hold && (c.hold = lockAnimation(*c.animation))) --unheld_;
    const double prev = time_;
    time_ = totalTime_ = time;
    renderChildren(time, prev, false, false);
}

std::vector<std::shared_ptr<Animation>> SimpleTimeline::children() const {
    std::vector<std::shared_ptr<Animation>> out;
    out.reserve(childCount());
    std::vector<const Child*> ordered;
    for (const Child& c : children_)
        if (c.animation) ordered.push_back(&c);
    // Sorts pointers and leaves children_ alone, since a callback may ask in the middle of a
    // render. A root does not sort and gives insertion order.
    if (sortChildren_)
        std::stable_sort(ordered.begin(), ordered.end(), [](const Child* a, const Child* b) {
            return a->animation->startTime_ < b->animation->startTime_;
        });
    for (const Child* c : ordered) {
        auto held = c->hold ? c->hold : lockAnimation(*c->animation);
        if (held) out.push_back(std::move(held));
    }
    return out;
}

void SimpleTimeline::addChild(Animation& child, std::shared_ptr<Animation> hold, double startTime) {
    if (child.attached_ && child.parent_) child.parent_->removeChild(child);
    child.parent_ = this;
    child.startTime_ = startTime;
    child.attached_ = true;
    if (!hold) ++unheld_;
    // The slot is the index the entry is about to take; removeChild and holdChild use it to find
    // the child without a search.
    child.slot_ = children_.size();
    children_.push_back({&child, std::move(hold)});
    childTimingChanged();
    tidy();
}

void SimpleTimeline::removeChild(Animation& child) {
    if (!child.attached_ || child.parent_ != this) return;
    child.attached_ = false;
    if (child.slot_ < children_.size() && children_[child.slot_].animation == &child) {
        Child& c = children_[child.slot_];
        c.animation = nullptr;
        ++holes_;
        // The engine keeps the reference until a tick ends, because the child may be the very
        // animation whose callback is running.
        if (c.hold) engine_->bury(std::move(c.hold));
        else --unheld_;
    }
    childTimingChanged();
    // Compacts only when more than 32 holes make up over half the list: 40 holes in 70 entries do,
    // 40 in 100 wait for the next add or render.
    if (holes_ > 32 && holes_ * 2 > children_.size()) tidy();
}

// unheld_ drops only when the lock succeeds, so it keeps matching the number of live entries
// without a reference.
void SimpleTimeline::holdChild(Animation& child) {
    if (!child.attached_ || child.parent_ != this || child.slot_ >= children_.size()) return;
    Child& c = children_[child.slot_];
    if (c.animation == &child && !c.hold && (c.hold = lockAnimation(child))) --unheld_;
}

void SimpleTimeline::childTimingChanged() {
    if (sortChildren_) needsSort_ = true;
    timingChanged();
}

// Holes go before the sort because the comparison dereferences each animation. The sort is stable,
// so children with equal starts keep their order of adding.
void SimpleTimeline::tidy() {
    if (rendering_ > 0 || (holes_ == 0 && !needsSort_)) return;
    if (holes_ > 0) {
        std::erase_if(children_, [](const Child& c) { return c.animation == nullptr; });
        holes_ = 0;
    }
    if (needsSort_) {
        std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) {
            return a.animation->startTime_ < b.animation->startTime_;
        });
        needsSort_ = false;
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i].animation->slot_ = i;
}

double SimpleTimeline::childrenEnd() const {
    double end = 0;
    for (const Child& c : children_)
        if (c.animation) end = std::max(end, c.animation->startTime_ + c.animation->totalDuration());
    return end;
}

void SimpleTimeline::renderChildren(double time, double prevTime, bool suppressEvents, bool force) {
    if (holes_ > 0 || needsSort_) tidy();
    {
        RenderScope scope(rendering_);
        // The count is fixed up front, so a child added by a callback waits for the next render.
        // Entries are indexed afresh on each pass because an add may reallocate the vector.
        const size_t count = children_.size();
        if (time >= prevTime) {
            for (size_t i = 0; i < count; ++i) {
                Animation* c = children_[i].animation;
                if (!c || c->paused_) continue;
                if (c->active_ || c->startTime_ <= time + kTiny)
                    c->render(time - c->startTime_, suppressEvents, force);
            }
        } else {
            // Backwards: last child first, so earlier children end up on top.
            for (size_t i = count; i-- > 0;) {
                Animation* c = children_[i].animation;
                if (!c || c->paused_) continue;
                // Tests the time being left, not the new one: going from 3 to 1, a child that
                // starts at 2 must still be rendered, at -1, to return to its state before the
                // start.
                if (c->active_ || c->startTime_ <= prevTime + kTiny)
                    c->render(time - c->startTime_, suppressEvents, force);
            }
        }
    }
    if (holes_ > 0 || needsSort_) tidy();
}

void SimpleTimeline::renderState(double prevTime, int prevCycle, bool suppressEvents, bool force) {
    if (cycle_ == prevCycle) {
        renderChildren(time_, prevTime, suppressEvents, force);
        return;
    }
    // Across a repeat: finish the cycle that was left, jump silently to where
    // the new one begins (unless a yoyo turns there), then play on.
    const double dur = duration();
    // Local time at either end of a cycle. With yoyo and a duration of 4, cycle 1 runs from 4 down
    // to 0, so its end is 0.
    auto localAt = [&](int cycle, bool cycleEnd) {
        const bool reversed = yoyo_ && (cycle & 1);
        return cycleEnd != reversed ? dur : 0.0;
    };
    const bool forward = cycle_ > prevCycle;
    // Going forward from cycle 0 to 1 with a duration of 4, leave is 4 and enter is 0, which needs
    // the jump. With yoyo both are 4 and the jump is skipped.
    const double leave = localAt(prevCycle, forward);
    const double enter = localAt(cycle_, !forward);
    // A callback may seek or kill this timeline while its children render. The serial then no
    // longer matches, and going on would overwrite the newer state.
    const uint64_t serial = renderSerial();
    renderChildren(leave, prevTime, suppressEvents, force);
    if (!current(serial)) return;
    if (enter != leave) {
        renderChildren(enter, leave, true, force);
        if (!current(serial)) return;
    }
    renderChildren(time_, enter, suppressEvents, force);
}

}  // namespace platform
