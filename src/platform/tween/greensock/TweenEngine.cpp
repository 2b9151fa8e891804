/*
 * Drives two kinds of animation from ENTER_FRAME listeners, each on a Shape created at first use.
 * One tick advances the seconds and frames root timelines; the other calls onEnterFrame on the fl
 * Tweens in motions_. References given up by timelines and motions collect in buried_ and are
 * released at the end of a tick, so an object is not destroyed while its own code runs. A separate
 * index finds tweens by their target.
 */
#include "platform/tween/greensock/TweenEngine.h"

#include <algorithm>
#include <exception>

#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/player/Create.h"
#include "platform/player/Runtime.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/greensock/SimpleTimeline.h"

namespace platform {

TweenEngine::TweenEngine(Runtime& runtime) : runtime_(runtime) {}

TweenEngine::~TweenEngine() {
    // Nothing reaches back in here: weak_from_this() has already expired.
    motions_.clear();
    buried_.clear();
    seconds_.reset();
    frames_.reset();
    greenSockTicker_.reset();
    flTicker_.reset();
}

TweenEngine& TweenEngine::current() {
    return Runtime::current().service<TweenEngine>();
}

SimpleTimeline& TweenEngine::root(bool useFrames) {
    // seconds_ stands for the whole set: both roots and the ticker are created together.
    if (!seconds_) {
        seconds_ = std::make_shared<SimpleTimeline>(*this, false);
        frames_ = std::make_shared<SimpleTimeline>(*this, true);
        // The clock is set before any child exists, so an animation created with the timer at 5000
        // ms starts from 5.0 and not from 0.
        seconds_->advanceTo(double(runtime_.clock().timer()) / 1000.0);
        greenSockTicker_ = create<Shape>();
        greenSockTicker_->addEventListener(Event::ENTER_FRAME, Listener([this](Event&) { tickGreenSock(); }));
    }
    return useFrames ? *frames_ : *seconds_;
}

void TweenEngine::tickGreenSock() {
    frameCount_ += 1;
    // The seconds root follows the timer and catches up after a slow frame, while the frames root
    // moves by exactly one per tick.
    seconds_->advanceTo(double(runtime_.clock().timer()) / 1000.0);
    frames_->advanceTo(frameCount_);
    releaseBuried();
}

// The index holds raw pointers, so each tween must be taken out with removeTweenOf before it is
// destroyed.
void TweenEngine::addTweenOf(const DisplayObject* target, TweenLite* tween) {
    byTarget_[target].push_back(tween);
}

void TweenEngine::removeTweenOf(const DisplayObject* target, TweenLite* tween) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    std::erase(it->second, tween);
    if (it->second.empty()) byTarget_.erase(it);
}

// Returns a copy, so the caller can loop over it while tweens leave the index.
std::vector<TweenLite*> TweenEngine::tweensOf(const DisplayObject* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? std::vector<TweenLite*>() : it->second;
}

void TweenEngine::startMotion(fl::Tween& tween) {
    if (!flTicker_) {
        flTicker_ = create<Shape>();
        flTicker_->addEventListener(Event::ENTER_FRAME, Listener([this](Event&) { tickMotions(); }));
    }
    const size_t slot = tween.motionSlot_;
    // A slot may be out of date, so it counts only if the entry there points back to this tween. A
    // Tween stopped and restarted within one tick gets a second entry, which waits for the next
    // tick.
    if (slot < motions_.size() && motions_[slot].tween == &tween && motions_[slot].running) return;
    tween.motionSlot_ = motions_.size();
    motions_.push_back({&tween, tween.lifeToken(),
                        std::static_pointer_cast<fl::Tween>(tween.weak_from_this().lock()), true});
}

// Only marks the entry. tidyMotions removes it at once, or after the tick if one is running.
void TweenEngine::stopMotion(fl::Tween& tween) {
    const size_t slot = tween.motionSlot_;
    if (slot >= motions_.size() || motions_[slot].tween != &tween || !motions_[slot].running) return;
    motions_[slot].running = false;
    ++stoppedMotions_;
    tidyMotions();
}

void TweenEngine::holdMotion(fl::Tween& tween) {
    const size_t slot = tween.motionSlot_;
    if (slot >= motions_.size() || motions_[slot].tween != &tween || motions_[slot].hold) return;
    motions_[slot].hold = std::static_pointer_cast<fl::Tween>(tween.weak_from_this().lock());
}

void TweenEngine::handOver(fl::Tween& gone, std::shared_ptr<fl::Tween> copy) {
    // All entries are searched, because a Tween restarted during a tick can have a stopped and a
    // running one. The running entry passes to the copy in place, which keeps its turn in the
    // order; without a copy it is counted as stopped.
    for (size_t i = 0; i < motions_.size(); ++i) {
        Motion& m = motions_[i];
        if (m.tween != &gone) continue;
        if (m.running && copy) {
            m.tween = copy.get();
            m.life = copy->lifeToken();
            m.hold = copy;
            copy->motionSlot_ = i;
        } else {
            m.tween = nullptr;
            if (m.running) {
                m.running = false;
                ++stoppedMotions_;
            }
        }
    }
}

size_t TweenEngine::runningMotions() const {
    return motions_.size() - stoppedMotions_;
}

void TweenEngine::tickMotions() {
    // References are taken before any handler runs, so a handler that drops the last outside one
    // does not destroy a Tween still due in this tick.
    for (Motion& m : motions_)
        if (m.running && !m.hold && m.tween && !m.life.expired())
            m.hold = std::static_pointer_cast<fl::Tween>(m.tween->weak_from_this().lock());
    ++tickingMotions_;
    // Like the listener list of one clip: Tweens started during the tick wait
    // for the next one, Tweens stopped during it still get this one.
    const size_t count = motions_.size();
    for (size_t i = 0; i < count; ++i) {
        fl::Tween* tween = motions_[i].tween;
        if (!tween || motions_[i].life.expired()) continue;
        // Caught for each Tween, so one that throws does not keep the rest from their frame or
        // skip the cleanup after the loop.
        try {
            tween->onEnterFrame();
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, "fl Tween enterFrame");
        }
    }
    --tickingMotions_;
    tidyMotions();
    releaseBuried();
}

// Closes the gaps in place and keeps the order. If the middle of three entries has stopped, the
// third moves to index 1 and its slot is updated to match.
void TweenEngine::tidyMotions() {
    if (tickingMotions_ > 0 || stoppedMotions_ == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < motions_.size(); ++i) {
        Motion& m = motions_[i];
        if (!m.running) {
            if (m.hold) buried_.push_back(std::move(m.hold));
            continue;
        }
        if (out != i) motions_[out] = std::move(m);
        if (motions_[out].tween) motions_[out].tween->motionSlot_ = out;
        ++out;
    }
    motions_.resize(out);
    stoppedMotions_ = 0;
}

void TweenEngine::bury(std::shared_ptr<void> object) {
    if (object) buried_.push_back(std::move(object));
}

void TweenEngine::releaseBuried() {
    // Destroying an object may bury others, so the list is swapped out before it is released and
    // the loop repeats until nothing new arrives.
    while (!buried_.empty()) {
        std::vector<std::shared_ptr<void>> gone;
        gone.swap(buried_);
    }
}

}  // namespace platform
