#pragma once

#include <memory>

namespace platform {

class DesktopSocial;
class FacebookAPI;
class FacebookAppEvents;
class Runtime;
class SocialBackend;

// Per-movie state of social app events: the FacebookAPI front and the
// backend doing the work, the desktop log unless a test puts a double in.
class SocialService {
public:
    explicit SocialService(Runtime& runtime);
    ~SocialService();
    SocialService(const SocialService&) = delete;
    SocialService& operator=(const SocialService&) = delete;

    FacebookAPI& api() { return *api_; }
    FacebookAppEvents& appEvents() { return *appEvents_; }
    // Made on first use from the movie's environment.
    SocialBackend& backend();
    void setBackend(std::shared_ptr<SocialBackend> backend);
    // Null when another backend is in place.
    DesktopSocial* desktop();

private:
    Runtime& runtime_;
    std::unique_ptr<FacebookAPI> api_;
    std::unique_ptr<FacebookAppEvents> appEvents_;
    std::shared_ptr<SocialBackend> backend_;
};

}  // namespace platform
