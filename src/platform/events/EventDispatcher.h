#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Listener.h"
#include "platform/events/Object.h"

namespace platform {

// Listener registry and three-phase dispatch: capture from the top ancestor
// down, the target, then bubbling back up. Per node and phase, higher
// priority first, then registration order. The list of a node is copied when
// the event reaches it: a listener removed meanwhile still runs for that
// event, one added meanwhile misses it.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);

    template <class O, class M>
    void addEventListener(const std::string& type, O* owner, M method, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) {
        addEventListener(type, Listener::member(owner, method), useCapture, priority, useWeakReference);
    }
    template <class O, class M>
    void removeEventListener(const std::string& type, O* owner, M method, bool useCapture = false) {
        removeEventListener(type, Listener::member(owner, method), useCapture);
    }

    bool hasEventListener(std::string_view type) const;
    // True when this object or an ancestor listens for the type.
    bool willTrigger(std::string_view type) const;

    // Returns false only when a cancelable event had preventDefault called.
    bool dispatchEvent(Event& event);
    // Delivers to this object's own non-capture listeners only (broadcasts).
    void dispatchAtTarget(Event& event);

    // The next object up the event path; display objects return their parent.
    virtual EventDispatcher* eventParent() const { return nullptr; }

protected:
    // Drops every listener of the type, in both phases.
    void removeEventListeners(std::string_view type);
    // Called after a registration of a new (type, listener, phase).
    virtual void listenerAdded(const std::string& type) { (void)type; }

private:
    struct Registration {
        Listener listener;
        bool useCapture;
        int priority;
    };
    using RegistrationList = std::vector<std::shared_ptr<const Registration>>;
    struct TypeListeners {
        std::string type;
        RegistrationList list;
    };

    const TypeListeners* find(std::string_view type) const;
    TypeListeners* find(std::string_view type);
    // Runs this node's listeners of one phase; false when propagation stopped.
    void invoke(Event& event, EventPhase phase);
    bool dispatchPrepared(Event& event);

    std::vector<TypeListeners> listeners_;
};

}  // namespace platform
