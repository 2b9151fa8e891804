#pragma once

namespace platform {

// Whether the player lets the game post notifications.
struct AuthorisationStatus {
    static constexpr const char* NOT_DETERMINED = "not_determined";
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* DENIED = "denied";
};

}  // namespace platform
