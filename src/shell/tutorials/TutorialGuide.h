#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Listener.h"

namespace longshot {

// Base of the tutorial guides. A guide's listeners on controls that outlive
// it (the stage, the hub and mission buttons) are kept here and removed when
// the guide leaves the stage; a call that still arrives afterwards does
// nothing. Its text boxes leave with it too.
class TutorialGuide : public platform::MovieClip {
public:
    TutorialGuide();

    // False once the guide has left the stage.
    bool active() const { return !left_; }

    // Listens on `target` with the guide's `handler` while the guide is on show.
    template <class G, class E>
    void listen(platform::EventDispatcher& target, const std::string& type, void (G::*handler)(E&)) {
        G* self = static_cast<G*>(this);
        addWatch(target, type, platform::Listener::member(self, handler).key(),
                 platform::Listener([self, handler, life = lifeToken()](platform::Event& event) {
                     if (life.expired() || !self->active()) return;
                     auto keep = platform::detail::holdOwner(self);
                     (self->*handler)(platform::detail::castEvent<E>(event));
                 }));
    }
    template <class G, class E>
    void unlisten(platform::EventDispatcher& target, const std::string& type, void (G::*handler)(E&)) {
        removeWatch(target, type, platform::Listener::member(static_cast<G*>(this), handler).key());
    }
    // Number of listeners the guide still holds.
    size_t watchCount() const { return watches_.size(); }

    // A text box of this guide at the guides' resting place (y 100).
    void say(const std::string& text);
    // Removes the newest text box.
    void dropBubbles();
    // The scene's target marker `anim_targetIndicator1`, or null in a scene
    // without one (only the first mission's scene has it).
    static platform::DisplayObject* targetIndicator();

private:
    struct Watch {
        platform::EventDispatcher* target;
        std::weak_ptr<const void> targetLife;
        std::string type;
        platform::ListenerKey handler;
        platform::Listener listener;
    };
    void addWatch(platform::EventDispatcher& target, const std::string& type, const platform::ListenerKey& handler,
                  platform::Listener listener);
    void removeWatch(platform::EventDispatcher& target, const std::string& type, const platform::ListenerKey& handler);
    void leaveStage(platform::Event& event);

    std::vector<Watch> watches_;
    bool left_ = false;
};

}  // namespace longshot
