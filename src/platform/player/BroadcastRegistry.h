#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;
class Event;

// Frame broadcasts (enterFrame, exitFrame, frameConstructed, render) reach
// every display object that ever listened for them, on or off the display
// list, in the order each object first registered. Objects that register
// during a broadcast miss it.
class BroadcastRegistry {
public:
    enum Kind { EnterFrame = 0, ExitFrame, FrameConstructed, Render, KindCount };

    static std::optional<Kind> kindOf(std::string_view type);

    void join(Kind kind, DisplayObject* object);
    void leave(DisplayObject* object);
    void broadcast(Kind kind);
    size_t size(Kind kind) const { return slots_[kind].size() - holes_[kind]; }

private:
    void compact(Kind kind);

    std::vector<DisplayObject*> slots_[KindCount];
    size_t holes_[KindCount] = {};
    int broadcasting_ = 0;
};

}  // namespace platform
