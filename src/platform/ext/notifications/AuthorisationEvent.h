#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// The notification authorisation was decided or changed; `status` is an AuthorisationStatus.
class AuthorisationEvent : public Event {
public:
    static constexpr const char* CHANGED = "authorisationChanged";

    explicit AuthorisationEvent(std::string type, std::string status = "");

    std::string status;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "AuthorisationEvent"; }
};

}  // namespace platform
