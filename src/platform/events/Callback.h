#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/events/Listener.h"

namespace platform {

// A deferred call (time-out, tween callback). Made from a member function of
// an Object, it does nothing once that object is destroyed.
class Callback {
public:
    Callback() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Callback(F fn) : fn_(std::move(fn)) {}  // NOLINT: implicit from any callable

    template <class O, class... P, class... A>
    static Callback member(O* owner, void (O::*method)(P...), A&&... args) {
        Callback c;
        c.fn_ = [owner, method, tuple = std::make_tuple(std::forward<A>(args)...)]() {
            auto keep = detail::holdOwner(owner);
            std::apply([&](auto&... a) { (owner->*method)(a...); }, tuple);
        };
        if constexpr (std::is_base_of_v<Object, O>) {
            c.life_ = owner->lifeToken();
            c.tracksLife_ = true;
        }
        return c;
    }

    explicit operator bool() const { return bool(fn_); }
    bool alive() const { return !tracksLife_ || !life_.expired(); }
    void operator()() const {
        if (alive() && fn_) fn_();
    }

private:
    std::function<void()> fn_;
    std::weak_ptr<const void> life_;
    bool tracksLife_ = false;
};

}  // namespace platform
