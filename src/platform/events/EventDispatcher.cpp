/*
 * Stores listeners by type and carries events to them. dispatchEvent clones an event that already
 * has a target, then dispatchPrepared fixes the ancestor path and calls invoke for each node and
 * phase. dispatchAtTarget skips the path and resets the event so that it can go to the next
 * object. Both hold shared-owned objects while listeners run, since a listener may release the
 * last other reference.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/player/Runtime.h"

namespace platform {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

const EventDispatcher::TypeListeners* EventDispatcher::find(std::string_view type) const {
    for (const auto& t : listeners_)
        if (t.type == type) return &t;
    return nullptr;
}

EventDispatcher::TypeListeners* EventDispatcher::find(std::string_view type) {
    for (auto& t : listeners_)
        if (t.type == type) return &t;
    return nullptr;
}

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener, bool useCapture,
                                       int priority, bool /*useWeakReference*/) {
    TypeListeners* t = find(type);
    if (!t) {
        listeners_.push_back({type, {}});
        t = &listeners_.back();
    }
    // A dead owner's registration must not pass for a new object built at its address.
    std::erase_if(t->list, [&](const auto& r) { return !r->listener.alive() && r->listener.key() == listener.key(); });
    for (const auto& r : t->list)
        if (r->useCapture == useCapture && r->listener.key() == listener.key()) return;
    // The list stays sorted from high to low. Into priorities 5, 0, 0 a new 3 goes after the 5,
    // and a new 0 goes last, behind its equals.
    auto pos = std::find_if(t->list.begin(), t->list.end(),
                            [priority](const auto& r) { return r->priority < priority; });
    t->list.insert(pos, std::make_shared<const Registration>(Registration{listener, useCapture, priority}));
    listenerAdded(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener, bool useCapture) {
    TypeListeners* t = find(type);
    if (!t) return;
    auto it = std::find_if(t->list.begin(), t->list.end(), [&](const auto& r) {
        return r->useCapture == useCapture && r->listener.key() == listener.key();
    });
    if (it != t->list.end()) t->list.erase(it);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // The entry for the type stays with an empty list, which is why hasEventListener also checks
    // for emptiness.
    if (TypeListeners* t = find(type)) t->list.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const TypeListeners* t = find(type);
    return t && !t->list.empty();
}

bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
    const TypeListeners* t = find(event.type());
    if (!t || t->list.empty()) return;
    // Listeners may add or remove registrations, which can move or free what t points at. The
    // copied list shares ownership of the registrations, and t isn't used after this.
    const RegistrationList snapshot = t->list;
    event.currentTarget_ = this;
    event.phase_ = phase;
    // Capture listeners run only in the capturing phase, so those on the target itself are passed
    // over at the target.
    const bool wantCapture = phase == EventPhase::Capturing;
    for (const auto& r : snapshot) {
        if (r->useCapture != wantCapture) continue;
        // The try is inside the loop so that one listener's exception is reported and the rest
        // still run.
        try {
            r->listener(event);
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, "listener for \"" + event.type() + "\"");
        }
        if (event.stoppedImmediately_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.target_) {
        std::unique_ptr<Event> copy = event.clone();
        return dispatchPrepared(*copy);
    }
    return dispatchPrepared(event);
}

bool EventDispatcher::dispatchPrepared(Event& event) {
    event.target_ = this;
    // Most events (added, removed, …) have nobody listening on their path.
    bool anyone = hasEventListener(event.type());
    for (const EventDispatcher* p = eventParent(); p && !anyone; p = p->eventParent())
        anyone = p->hasEventListener(event.type());
    // The target is already set here, so even an event nobody heard is cloned when dispatched
    // again.
    if (!anyone) return true;
    auto keepSelf = weak_from_this().lock();

    // The path is fixed when dispatch starts; hold every node while it runs.
    std::vector<EventDispatcher*> path;
    // Objects without a shared owner give no lock here; their lifetime is up to whoever owns them.
    std::vector<std::shared_ptr<Object>> held;
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        path.push_back(p);
        if (auto s = p->weak_from_this().lock()) held.push_back(std::move(s));
    }

    // The path runs from the parent upwards. For parent P and grandparent G it is P, G, so
    // capturing walks it backwards as G, P and bubbling forwards as P, G.
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it)
        (*it)->invoke(event, EventPhase::Capturing);
    if (!event.stopped_) invoke(event, EventPhase::AtTarget);
    if (event.bubbles_)
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it)
            (*it)->invoke(event, EventPhase::Bubbling);

    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.defaultPrevented_;
}

void EventDispatcher::dispatchAtTarget(Event& event) {
    auto keepSelf = weak_from_this().lock();
    event.target_ = this;
    invoke(event, EventPhase::AtTarget);
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    // Without this reset a later dispatchEvent would clone the event, and a stop would carry over
    // to the next object. A prevented default is kept.
    event.target_ = nullptr;
    event.stopped_ = event.stoppedImmediately_ = false;
}

}  // namespace platform
