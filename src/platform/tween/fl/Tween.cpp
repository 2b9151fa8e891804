/*
 * Moves a property by turning a time into an eased value. A tick runs through onEnterFrame,
 * nextFrame, setTime, update and setPosition, which writes the property and emits the change
 * event. In seconds mode the time is read from the clock against startMs_, which fixTime
 * re-anchors on rewind and resume; in frame mode time_ counts by one. The engine is held weakly,
 * so a tween that outlives it no longer ticks.
 */
#include "platform/tween/fl/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/events/ScriptError.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/TweenEvent.h"
#include "platform/tween/greensock/TweenEngine.h"

namespace platform::fl {

Tween::Tween(DisplayObject* obj, const std::string& prop, const Ease& func, double begin, double finish,
             double duration, bool useSeconds)
    : engine_(TweenEngine::current().weak_from_this()),
      obj_(obj),
      prop_(prop),
      func_(func),
      begin_(begin),
      useSeconds_(useSeconds) {
    if (!prop_.empty()) {
        if (!obj_) throw ScriptError::nullReference("the object of a Tween");
        propId_ = DisplayProperty::require(prop_, *obj_);
    }
    if (obj_) objLife_ = obj_->lifeToken();
    setPosition(begin);
    setDuration(duration);
    // Duration and finish must be set before start(), which rewinds and evaluates the ease at time
    // 0.
    setFinish(finish);
    start();
}

// Copies the motion state without calling start(), so the motion carries on with no rewind and no
// event.
Tween::Tween(Detached, const Tween& running)
    : looping(running.looping),
      engine_(running.engine_),
      obj_(running.obj_),
      objLife_(running.objLife_),
      prop_(running.prop_),
      propId_(running.propId_),
      func_(running.func_),
      begin_(running.begin_),
      change_(running.change_),
      duration_(running.duration_),
      useSeconds_(running.useSeconds_),
      time_(running.time_),
      prevTime_(running.prevTime_),
      position_(running.position_),
      prevPos_(running.prevPos_),
      startMs_(running.startMs_),
      playing_(running.playing_),
      motionSlot_(running.motionSlot_) {}

Tween::~Tween() {
    // Dropped while running: nobody can listen any more, but the motion goes on.
    if (!playing_) return;
    if (auto engine = engine_.lock())
        engine->handOver(*this, std::shared_ptr<Tween>(new Tween(Detached{}, *this)));
}

DisplayObject* Tween::obj() const {
    return objLife_.expired() ? nullptr : obj_;
}

void Tween::setDuration(double duration) {
    // NaN fails the comparison too and becomes infinity, a duration that setTime() never passes.
    duration_ = duration > 0 ? duration : std::numeric_limits<double>::infinity();
}

double Tween::position() const {
    // Computed from time_, so a value forced through setPosition() does not show here.
    return func_(time_, begin_, change_, duration_);
}

void Tween::setPosition(double p) {
    prevPos_ = position_;
    if (propId_) {
        if (DisplayObject* o = obj()) DisplayProperty::set(*o, *propId_, p);
    }
    position_ = p;
    emit(TweenEvent::MOTION_CHANGE);
}

void Tween::setTime(double t) {
    prevTime_ = time_;
    // Reaching the duration exactly is not the end: with 10 frames, t = 10 draws the end value and
    // the next tick, 11, finishes.
    if (t > duration_) {
        if (looping) {
            // The overshoot carries over: 10.25 s into a 10 s loop restarts at 0.25.
            rewind(t - duration_);
            update();
            emit(TweenEvent::MOTION_LOOP);
        } else {
            if (useSeconds_) {
                // The clock can jump past the end, so the end value is drawn before stopping.
                time_ = duration_;
                update();
            }
            stop();
            emit(TweenEvent::MOTION_FINISH);
        }
    } else if (t < 0) {
        rewind();
        update();
    } else {
        time_ = t;
        update();
    }
}

void Tween::update() {
    setPosition(position());
}

void Tween::fixTime() {
    // startMs_ is the clock reading at which time_ was 0: at 5000 ms with time_ 2 it is 3000, and
    // at 5500 ms nextFrame() gets 2.5.
    if (useSeconds_) startMs_ = double(getTimer()) - time_ * 1000;
}

void Tween::start() {
    rewind();
    startTicking();
    emit(TweenEvent::MOTION_START);
}

void Tween::stop() {
    stopTicking();
    emit(TweenEvent::MOTION_STOP);
}

void Tween::resume() {
    // Re-anchoring first keeps the stopped interval from counting as elapsed time.
    fixTime();
    startTicking();
    emit(TweenEvent::MOTION_RESUME);
}

void Tween::rewind(double t) {
    time_ = t;
    fixTime();
    update();
}

void Tween::fforward() {
    setTime(duration_);
    fixTime();
}

void Tween::nextFrame() {
    if (useSeconds_) setTime((double(getTimer()) - startMs_) / 1000);
    else setTime(time_ + 1);
}

void Tween::prevFrame() {
    if (!useSeconds_) setTime(time_ - 1);
}

void Tween::continueTo(double finish, double duration) {
    // begin_ must move first, because setFinish() stores the distance from it: from 50 to 80 gives
    // a change of 30.
    begin_ = position();
    setFinish(finish);
    if (!std::isnan(duration)) setDuration(duration);
    start();
}

void Tween::yoyo() {
    // Both arguments are passed by value, so the old begin_ survives being overwritten; the way
    // back lasts as long as the time already played.
    continueTo(begin_, time_);
}

void Tween::onEnterFrame() {
    if (propId_ && objLife_.expired()) {
        stopTicking();  // the object is gone: end without a word
        return;
    }
    nextFrame();
}

void Tween::startTicking() {
    playing_ = true;
    if (auto engine = engine_.lock()) engine->startMotion(*this);
}

void Tween::stopTicking() {
    playing_ = false;
    if (auto engine = engine_.lock()) engine->stopMotion(*this);
}

void Tween::listenerAdded(const std::string&) {
    if (!playing_) return;
    if (auto engine = engine_.lock()) engine->holdMotion(*this);
}

void Tween::emit(const char* type) {
    if (!hasEventListener(type)) return;
    TweenEvent event(type, time_, position_);
    dispatchEvent(event);
}

}  // namespace platform::fl
