#pragma once

#include <memory>
#include <vector>

#include "platform/tween/greensock/Animation.h"

namespace platform {

// A timeline that holds child animations at start times on its own clock and
// renders them as its time moves. The engine's two root timelines (seconds
// and frames) are plain SimpleTimelines that drop children when they finish;
// TimelineLite keeps its children, sorted by start time.
class SimpleTimeline : public Animation {
public:
    // A root timeline.
    SimpleTimeline(TweenEngine& engine, bool useFrames);
    ~SimpleTimeline() override;

    // Root clock: moves to `time` and renders the children.
    void advanceTo(double time);

    // Children in start order (killed and finished ones of a root are gone).
    std::vector<std::shared_ptr<Animation>> children() const;
    size_t childCount() const { return children_.size() - holes_; }
    // Roots drop children when they finish.
    bool autoRemovesChildren() const { return autoRemoveChildren_; }

    // Bookkeeping for Animation.
    void addChild(Animation& child, std::shared_ptr<Animation> hold, double startTime);
    void removeChild(Animation& child);
    void holdChild(Animation& child);
    // A child's start time or length changed.
    void childTimingChanged();

protected:
    SimpleTimeline(const TweenVars& vars, bool withRepeats);

    void renderState(double prevTime, int prevCycle, bool suppressEvents, bool force) override;
    // Renders the children for a move of the local time from prevTime to time.
    void renderChildren(double time, double prevTime, bool suppressEvents, bool force);
    virtual void timingChanged() {}
    // Latest end of any child on this clock.
    double childrenEnd() const;

    bool sortChildren_ = false;
    bool autoRemoveChildren_ = false;

private:
    struct Child {
        Animation* animation;
        std::shared_ptr<Animation> hold;
    };
    void tidy();

    std::vector<Child> children_;
    size_t holes_ = 0;
    size_t unheld_ = 0;
    int rendering_ = 0;
    bool needsSort_ = false;
};

}  // namespace platform
