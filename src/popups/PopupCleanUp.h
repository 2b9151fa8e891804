#pragma once

#include <functional>

namespace longshot {

// The clean-up a popup kind leaves behind: called like a function; running
// it also tells the popup queue that the shown kind is done.
class PopupCleanUp {
public:
    PopupCleanUp() = default;
    PopupCleanUp(std::function<void()> fn) : fn_(std::move(fn)) {}  // NOLINT: implicit from a callable

    PopupCleanUp& operator=(std::function<void()> fn) {
        fn_ = std::move(fn);
        return *this;
    }

    void operator()() const;
    explicit operator bool() const { return bool(fn_); }

private:
    std::function<void()> fn_;
};

}  // namespace longshot
