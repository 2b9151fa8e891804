#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/tween/greensock/TweenVars.h"

namespace platform {
class TweenMax;
}

namespace longshot {

class genericPopupContent_6;

// What the purchase celebrations share: they sit in the popup content's
// frame of their kind, hand the content their clean-up, wait (polling every
// 100 ms) until the application is in the foreground, and then play their
// sound and tweens once.
class StoreCelebration : public platform::MovieClip {
public:
    StoreCelebration();
    ~StoreCelebration() override;

    void frame1();
    void startPoll(void (StoreCelebration::*tick)());
    void stopPoll();
    void closeCelebration(platform::Event& event);

    unsigned tweenInterval = 0;

protected:
    // Fills the texts and pictures and arms the poll; the content is the parent.
    virtual void start(genericPopupContent_6& content) = 0;
    virtual void cleanIt() = 0;
    // The kind shown, the label of the content's frame.
    std::string kind() const;
    static std::shared_ptr<platform::TweenMax> tween(platform::DisplayObject* target, double seconds,
                                                     platform::TweenVars vars);
    static void kill(std::shared_ptr<platform::TweenMax>& slot);
    // The close button's click, on or off.
    void wireClose(platform::DisplayObject* button, bool on);
};

}  // namespace longshot
