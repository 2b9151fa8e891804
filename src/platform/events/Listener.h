#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/events/Event.h"
#include "platform/events/Object.h"
#include "platform/events/ScriptError.h"

namespace platform {

// Identity of a listener: the same (object, member function) is the same
// listener, so registering it twice has no further effect and removing it
// works from anywhere.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> code{};
    uint64_t serial = 0;
    bool operator==(const ListenerKey&) const = default;
};

class Listener {
public:
    using Fn = std::function<void(Event&)>;

    // A listener with an identity of its own: keep a copy to remove it later.
    explicit Listener(Fn fn);

    template <class O, class E>
    static Listener member(O* owner, void (O::*method)(E&));
    template <class O>
    static Listener member(O* owner, void (O::*method)());
    static Listener function(void (*fn)(Event&));

    const ListenerKey& key() const { return key_; }
    // False once the owning object is destroyed; such a listener does nothing.
    bool alive() const { return !tracksLife_ || !life_.expired(); }
    void operator()(Event& event) const;

private:
    Listener() = default;
    template <class O, class M>
    static Listener bound(O* owner, M method, Fn fn);

    ListenerKey key_;
    Fn fn_;
    std::weak_ptr<const void> life_;
    bool tracksLife_ = false;
};

namespace detail {

// Keeps a shared-owned object alive while one of its handlers runs.
template <class O>
std::shared_ptr<const Object> holdOwner(O* owner) {
    if constexpr (std::is_base_of_v<Object, O>) return static_cast<const Object*>(owner)->weak_from_this().lock();
    else return nullptr;
}

template <class E>
E& castEvent(Event& e) {
    if constexpr (std::is_same_v<E, Event>) {
        return e;
    } else {
        auto* typed = dynamic_cast<E*>(&e);
        if (!typed)
            throw ScriptError::typeError(1034, "Type Coercion failed: cannot convert " + e.className() +
                                                   " for a handler of another event class.");
        return *typed;
    }
}

}  // namespace detail

template <class O, class M>
Listener Listener::bound(O* owner, M method, Fn fn) {
    static_assert(sizeof(M) <= 16, "member function pointer too large for a listener key");
    Listener l;
    l.fn_ = std::move(fn);
    l.key_.owner = owner;
    std::memcpy(l.key_.code.data(), &method, sizeof(M));
    if constexpr (std::is_base_of_v<Object, O>) {
        l.life_ = owner->lifeToken();
        l.tracksLife_ = true;
    }
    return l;
}

template <class O, class E>
Listener Listener::member(O* owner, void (O::*method)(E&)) {
    return bound(owner, method, [owner, method](Event& e) {
        auto keep = detail::holdOwner(owner);
        (owner->*method)(detail::castEvent<E>(e));
    });
}

template <class O>
Listener Listener::member(O* owner, void (O::*method)()) {
    return bound(owner, method, [owner, method](Event&) {
        auto keep = detail::holdOwner(owner);
        (owner->*method)();
    });
}

}  // namespace platform
