#pragma once

#include <cstdint>

#include "platform/events/Event.h"

namespace platform {

// How much of a load has arrived; bytesTotal is 0 while the size is unknown.
class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";

    explicit ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false, uint64_t bytesLoaded = 0,
                           uint64_t bytesTotal = 0);

    uint64_t bytesLoaded = 0;
    uint64_t bytesTotal = 0;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "ProgressEvent"; }
};

}  // namespace platform
