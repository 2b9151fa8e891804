#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

// A load failed: `text` is the message the game sees ("Error #2032: Stream Error. URL: …").
class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "",
                          int errorID = 0);

    std::string text;
    int errorID = 0;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "IOErrorEvent"; }
};

}  // namespace platform
