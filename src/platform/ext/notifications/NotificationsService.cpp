/*
 * Owns the movie's notification dispatcher and connects it to one backend, made on first use
 * unless one was set before.
 */
#include "platform/ext/notifications/NotificationsService.h"

#include "platform/ext/notifications/DesktopNotifications.h"
#include "platform/ext/notifications/Notifications.h"
#include "platform/player/Runtime.h"

namespace platform {

NotificationsService::NotificationsService(Runtime& runtime)
    : runtime_(runtime), notifications_(std::make_shared<Notifications>(*this)) {}

NotificationsService::~NotificationsService() {
    // The backend may be shared and outlive this service, so it must let go of the runtime.
    if (backend_) backend_->connect(nullptr, {});
}

NotificationsBackend& NotificationsService::backend() {
    if (!backend_) setBackend(std::make_shared<DesktopNotifications>(runtime_.environment()));
    return *backend_;
}

// Passing null leaves no backend, and the next backend() call makes a desktop one.
void NotificationsService::setBackend(std::shared_ptr<NotificationsBackend> backend) {
    if (backend_) backend_->connect(nullptr, {});
    backend_ = std::move(backend);
    if (backend_) backend_->connect(&runtime_, notifications_);
}

// Creates the backend too if there is none yet.
DesktopNotifications* NotificationsService::desktop() {
    return dynamic_cast<DesktopNotifications*>(&backend());
}

}  // namespace platform
