#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {

// What the movie's loader knows; the game uses its uncaught-error events.
class LoaderInfo {
public:
    LoaderInfo() : uncaughtErrorEvents_(std::make_shared<EventDispatcher>()) {}
    EventDispatcher& uncaughtErrorEvents() { return *uncaughtErrorEvents_; }
    double frameRate() const { return 50; }

private:
    std::shared_ptr<EventDispatcher> uncaughtErrorEvents_;
};

}  // namespace platform
