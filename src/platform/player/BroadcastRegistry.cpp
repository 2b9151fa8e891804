/*
 * Keeps one list per broadcast kind, while each object stores its own index in that list, so
 * leaving needs no search. Leaving only empties the slot; a later broadcast closes the gaps, and
 * only while no other broadcast runs, since moving entries under a running loop would make it skip
 * objects.
 */
#include "platform/player/BroadcastRegistry.h"

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
const char* const kTypes[BroadcastRegistry::KindCount] = {Event::ENTER_FRAME, Event::EXIT_FRAME,
                                                          Event::FRAME_CONSTRUCTED, Event::RENDER};
}

std::optional<BroadcastRegistry::Kind> BroadcastRegistry::kindOf(std::string_view type) {
    for (int k = 0; k < KindCount; ++k)
        if (type == kTypes[k]) return Kind(k);
    return std::nullopt;
}

void BroadcastRegistry::join(Kind kind, DisplayObject* object) {
    if (object->broadcastSlots_[kind] >= 0) return;
    object->broadcastSlots_[kind] = int(slots_[kind].size());
    slots_[kind].push_back(object);
}

void BroadcastRegistry::leave(DisplayObject* object) {
    for (int k = 0; k < KindCount; ++k) {
        const int slot = object->broadcastSlots_[k];
        if (slot < 0) continue;
        if (size_t(slot) >= slots_[k].size() || slots_[k][size_t(slot)] != object) continue;  // another runtime's
        slots_[k][size_t(slot)] = nullptr;
        object->broadcastSlots_[k] = -1;
        ++holes_[k];
    }
}

void BroadcastRegistry::compact(Kind kind) {
    auto& list = slots_[kind];
    size_t out = 0;
    for (DisplayObject* o : list) {
        if (!o) continue;
        // The stored index must follow the move, or leave() would no longer find the object.
        o->broadcastSlots_[kind] = int(out);
        list[out++] = o;
    }
    list.resize(out);
    holes_[kind] = 0;
}

void BroadcastRegistry::broadcast(Kind kind) {
    // With 40 slots, 20 holes are too few (40 is not above 40) and 21 are enough; 16 or fewer
    // never trigger it.
    if (broadcasting_ == 0 && holes_[kind] > 16 && holes_[kind] * 2 > slots_[kind].size()) compact(kind);
    const size_t count = slots_[kind].size();
    if (count == 0) return;
    ++broadcasting_;
    Event event(kTypes[kind]);
    for (size_t i = 0; i < count && i < slots_[kind].size(); ++i) {
        DisplayObject* o = slots_[kind][i];
        if (!o || !o->hasEventListener(kTypes[kind])) continue;
        o->dispatchAtTarget(event);
    }
    --broadcasting_;
}

}  // namespace platform
