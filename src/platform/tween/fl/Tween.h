#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/tween/DisplayProperty.h"
#include "platform/tween/ease/Ease.h"

namespace platform {
class DisplayObject;
class TweenEngine;
}  // namespace platform

namespace platform::fl {

// The authoring library's tween: one property of one display object, from
// `begin` to `finish` over `duration` frames (or seconds with useSeconds),
// driven by the enterFrame broadcast. The constructor sets the property to
// `begin` and starts. A running Tween is kept alive by the tween engine until
// it stops, so the game need not hold it. Several Tweens on one property all
// run; nothing is overwritten.
//
// Events (TweenEvent): MOTION_START, MOTION_CHANGE after every update,
// MOTION_STOP, MOTION_FINISH (after MOTION_STOP when the end is passed),
// MOTION_LOOP, MOTION_RESUME.
class Tween : public EventDispatcher {
public:
    // `prop` is a display property name ("x", "alpha", …) or "" for none; a
    // duration of 0 or less means forever.
    Tween(DisplayObject* obj, const std::string& prop, const Ease& func, double begin, double finish, double duration,
          bool useSeconds = false);
    ~Tween() override;

    DisplayObject* obj() const;  // null once the object is destroyed
    const std::string& prop() const { return prop_; }
    const Ease& func() const { return func_; }
    void setFunc(const Ease& func) { func_ = func; }
    double begin() const { return begin_; }
    void setBegin(double begin) { begin_ = begin; }
    double finish() const { return begin_ + change_; }
    void setFinish(double finish) { change_ = finish - begin_; }
    double change() const { return change_; }
    void setChange(double change) { change_ = change; }
    double duration() const { return duration_; }
    void setDuration(double duration);
    bool useSeconds() const { return useSeconds_; }
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // Past the duration: loops or finishes; below 0: rewinds.
    void setTime(double t);
    double prevTime() const { return prevTime_; }
    // The eased value at the current time.
    double position() const;
    void setPosition(double p);
    double prevPos() const { return prevPos_; }

    bool looping = false;

    void start();
    void stop();
    void resume();
    void rewind(double t = 0);
    // To the end value, without finishing.
    void fforward();
    void nextFrame();
    void prevFrame();
    // Starts again from where it is, towards `finish` (over `duration` if given).
    void continueTo(double finish, double duration = std::numeric_limits<double>::quiet_NaN());
    // Plays back to where it began.
    void yoyo();

protected:
    // A running Tween someone listens to is held by the engine from now on.
    void listenerAdded(const std::string& type) override;

private:
    friend class platform::TweenEngine;
    struct Detached {};
    Tween(Detached, const Tween& running);

    void onEnterFrame();
    void update();
    void fixTime();
    void startTicking();
    void stopTicking();
    void emit(const char* type);

    std::weak_ptr<TweenEngine> engine_;
    DisplayObject* obj_;
    std::weak_ptr<const void> objLife_;
    std::string prop_;
    std::optional<DisplayProperty::Id> propId_;
    Ease func_;
    double begin_ = 0, change_ = 0, duration_ = 0;
    bool useSeconds_ = false;
    double time_ = 0, prevTime_ = 0, position_ = 0, prevPos_ = 0;
    double startMs_ = 0;
    bool playing_ = false;
    size_t motionSlot_ = size_t(-1);
};

}  // namespace platform::fl
