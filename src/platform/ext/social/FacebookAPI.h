#pragma once

#include <string>

namespace platform {

class FacebookAppEvents;
class SocialService;

// The social service of the movie: init(appId) once, initialiseApp, then
// log app events through appEvents().
class FacebookAPI {
public:
    explicit FacebookAPI(SocialService& services);

    static bool isSupported();
    // Remembers the app id for an initialiseApp call that passes none.
    static void init(const std::string& appId);
    static FacebookAPI& service();
    // Settings "social.appId". Never log it.
    static std::string configuredAppId();

    // An empty appId uses the one given to init. False when the service is
    // unsupported or has no app id.
    bool initialiseApp(const std::string& appId, const std::string& clientToken = "");
    FacebookAppEvents& appEvents();

private:
    SocialService& services_;
    std::string appId_;
};

}  // namespace platform
