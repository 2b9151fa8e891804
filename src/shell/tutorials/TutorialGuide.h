#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Listener.h"
#include "platform/timeline/FrameRef.h"

namespace longshot {

// Base of the tutorial guides. A guide's listeners on controls that outlive
// it (the stage, the hub and mission buttons) are kept here and removed when
// the guide leaves the stage; a call that still arrives afterwards does
// nothing. Its text boxes leave with it too.
//
// A guide that leads the player across screens describes its steps (the
// frames of each, the places it is shown on, where it starts) and then
// follows the player after every frame: a step whose place the player has
// reached ahead of the guide starts at once, a step left for an earlier
// place goes back to that place's step (or ends, or hides), and a step is
// shown only where it belongs.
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
    // Removes every listener the guide holds: nothing is waited for any more.
    void stopWaiting();

    // Sets the tutorial flag `flag` to true, adding it when missing; with no
    // flags object to write to, it logs and changes nothing.
    static void markDone(const char* flag);
    // A text box of this guide at the guides' resting place (y 100).
    void say(const std::string& text);
    // Removes the newest text box.
    void dropBubbles();
    // The scene's target marker `anim_targetIndicator1`, or null in a scene
    // without one (only the first mission's scene has it).
    static platform::DisplayObject* targetIndicator();

    // Where the player is, as a guide on the hub's overlay sees it: one bit.
    enum Place : unsigned {
        Elsewhere = 0,
        Hub = 1u << 0,           // the safehouse and its entry frame
        CityMap = 1u << 1,       // the city map, no mission board out
        Board = 1u << 2,         // the city map with a mission board out
        ShopDesk = 1u << 3,      // the weapons screen's desk
        ShopUpgrades = 1u << 4,  // its upgrades page
        ShopArsenal = 1u << 5,   // its arsenal page
    };
    static Place playerPlace();

    // What a step does when the player leaves every place it is shown on
    // for a place no later step starts on.
    enum class Leave {
        Hide,  // it hides until the player comes back
        Back,  // it goes back to the latest earlier step of the new place (else hides)
        End,   // the guide ends
    };
    struct Step {
        const char* name = "";
        int from = 0, to = 0;  // its frames
        unsigned places = 0;   // the Place bits it is shown on
        // Where following the player starts it. None: only the guide's own
        // timeline or the press of the step before leads into it.
        std::optional<platform::FrameRef> entry = std::nullopt;
        // The script of the entry frame, run again when the player comes
        // back to the step while the guide stands on that frame (a goto to
        // the frame shown runs no script).
        std::function<void()> again = nullptr;
        Leave leave = Leave::Hide;
    };
    // Plays the step that starts at `start`, unless the guide already stands
    // there (following the player may have started it for the same press):
    // a goto to the frame shown would play on past the step's stop.
    void playStep(const platform::FrameRef& start);
    // The step the guide's playhead stands in, or null.
    const Step* currentStep() const;
    // True when the player is where the current step is shown.
    bool onStepPlace() const;

protected:
    // Makes the guide follow the player through these steps after every
    // frame (and after every goto's frame); `end` is where the End of a
    // step goes.
    void followThePlayer(std::vector<Step> steps, std::optional<platform::FrameRef> end = std::nullopt);
    // Makes the guide call follow() after every frame, with no steps.
    void followEveryFrame();
    // Runs after every frame while the guide is on show; by default it
    // follows the steps.
    virtual void follow();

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
    void frameDone(platform::Event& event);
    void followSteps();
    int stepIndexAt(int frame) const;
    void enterStep(const Step& step);

    std::vector<Watch> watches_;
    bool left_ = false;
    std::vector<Step> steps_;
    std::optional<platform::FrameRef> end_;
    bool followsEveryFrame_ = false;
    bool following_ = false;
    std::optional<Place> lastPlace_;
};

}  // namespace longshot
