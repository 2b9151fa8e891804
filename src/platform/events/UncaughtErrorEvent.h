#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

// Carries an error that no game code caught: its name ("TypeError", "Error"…),
// number, message and the boundary it was caught at.
class UncaughtErrorEvent : public Event {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    UncaughtErrorEvent(std::string name, int errorID, std::string message, std::string where);

    std::string errorName;
    int errorID = 0;
    std::string message;
    std::string where;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "UncaughtErrorEvent"; }
};

}  // namespace platform
