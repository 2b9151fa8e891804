/*
 * Holds what an event is and how far its dispatch has come. The creator fixes the type and the two
 * flags; EventDispatcher, as a friend, writes the target, current target and phase while it walks
 * the path. Listeners answer through the stop and prevent methods, whose flags the dispatcher
 * reads between calls and at the end.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Dispatchers compare types by content, so a string with the same text matches these
    // constants.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* FRAME_CONSTRUCTED = "frameConstructed";
    static constexpr const char* RENDER = "render";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();
    Event(const Event&) = default;
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // Null when there is no target or it is of another class.
    template <class T> T* targetAs() const { return dynamic_cast<T*>(target_); }
    template <class T> T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags because the walk from node to node checks only stopped_, while the loop over
    // one node's listeners checks only stoppedImmediately_.
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
    // Has no effect on an event that isn't cancelable, so dispatchEvent still returns true for it.
    void preventDefault() { if (cancelable_) defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A fresh copy with no target, used when an event is dispatched again.
    virtual std::unique_ptr<Event> clone() const;
    virtual std::string className() const { return "Event"; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_, cancelable_;
    // Stays set after dispatchEvent, which takes a non-null target as the sign that the event was
    // used and must be cloned.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false, stoppedImmediately_ = false, defaultPrevented_ = false;
};

}  // namespace platform
