#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// The application was launched or opened again; `arguments` holds what the
// system passed (the first one is a launch link when there is one).
class InvokeEvent : public Event {
public:
    static constexpr const char* INVOKE = "invoke";

    InvokeEvent(std::string type, std::vector<std::string> arguments);

    std::vector<std::string> arguments;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "InvokeEvent"; }
};

}  // namespace platform
