#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

// The status code of an answer (0 for a local file) and the address that gave it.
class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";

    explicit HTTPStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, int status = 0);

    int status = 0;
    std::string responseURL;
    bool redirected = false;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "HTTPStatusEvent"; }
};

}  // namespace platform
