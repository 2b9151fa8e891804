#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"

namespace longshot {

// A state clip whose kill zone `h` follows its animated `head`: while the
// clip is on the stage, every stage frame puts `h` where `head` is.
class HitZoneUpdater : public platform::MovieClip {
public:
    // Starts the updater (a clip not yet on the stage starts it when it gets
    // there). Starting it again changes nothing.
    void startHitZoneUpdater();
    virtual void hitboxUpdater(platform::Event& event);
    void removeListeners(platform::Event& event);

    platform::NamedChild<platform::MovieClip> h{this, "h"};
    platform::NamedChild<platform::MovieClip> head{this, "head"};

private:
    void addedToStage(platform::Event& event);
    // The stage the updater listens to, kept to leave it after removal.
    platform::EventDispatcher* listenedStage_ = nullptr;
};

}  // namespace longshot
