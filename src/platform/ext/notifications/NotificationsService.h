#pragma once

#include <memory>

namespace platform {

class DesktopNotifications;
class Notifications;
class NotificationsBackend;
class Runtime;

// Per-movie state of local notifications: the Notifications dispatcher and
// the backend doing the work, the desktop schedule unless a test puts a double in.
class NotificationsService {
public:
    explicit NotificationsService(Runtime& runtime);
    ~NotificationsService();
    NotificationsService(const NotificationsService&) = delete;
    NotificationsService& operator=(const NotificationsService&) = delete;

    Notifications& notifications() { return *notifications_; }
    // Made on first use from the movie's environment.
    NotificationsBackend& backend();
    void setBackend(std::shared_ptr<NotificationsBackend> backend);
    // Null when another backend is in place.
    DesktopNotifications* desktop();

private:
    Runtime& runtime_;
    std::shared_ptr<Notifications> notifications_;
    std::shared_ptr<NotificationsBackend> backend_;
};

}  // namespace platform
