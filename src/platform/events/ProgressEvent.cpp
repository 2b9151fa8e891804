/*
 * Builds and copies progress events; both byte counts go through the constructor, so a clone
 * reports the same progress as its source.
 */
#include "platform/events/ProgressEvent.h"

namespace platform {

ProgressEvent::ProgressEvent(std::string type, bool bubbles, bool cancelable, uint64_t loaded, uint64_t total)
    : Event(std::move(type), bubbles, cancelable), bytesLoaded(loaded), bytesTotal(total) {}

std::unique_ptr<Event> ProgressEvent::clone() const {
    return std::make_unique<ProgressEvent>(type(), bubbles(), cancelable(), bytesLoaded, bytesTotal);
}

}  // namespace platform
