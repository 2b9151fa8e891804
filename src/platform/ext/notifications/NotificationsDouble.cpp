/*
 * Stands in for the desktop schedule: calls are logged by name, their data is kept in public
 * fields, and events are queued through deliver() like those of other backends.
 */
#include "platform/ext/notifications/NotificationsDouble.h"

#include "platform/ext/notifications/AuthorisationEvent.h"
#include "platform/ext/notifications/NotificationEvent.h"

namespace platform {

void NotificationsDouble::setup(const Service& service) {
    calls.push_back("setup");
    channels = service.channels;
}

void NotificationsDouble::requestAuthorisation() {
    calls.push_back("requestAuthorisation");
    // Set before the event is queued, so the status and the event agree.
    status = statusOnRequest;
    deliver(std::make_shared<AuthorisationEvent>(AuthorisationEvent::CHANGED, status));
}

void NotificationsDouble::registerForNotifications() {
    calls.push_back("register");
}

void NotificationsDouble::notify(const Notification& notification) {
    calls.push_back("notify");
    // Appends even when the id is already present, unlike DesktopNotifications, so repeated
    // notifications stay visible.
    scheduled.push_back(notification);
}

void NotificationsDouble::cancelAll() {
    calls.push_back("cancelAll");
    scheduled.clear();
}

void NotificationsDouble::setBadgeNumber(int number) {
    calls.push_back("badge");
    badge = number;
}

// Leaves calls and scheduled untouched; the id need not belong to a scheduled entry.
void NotificationsDouble::arrive(const std::string& type, int id, const std::string& payload) {
    deliver(std::make_shared<NotificationEvent>(type, id, payload));
}

}  // namespace platform
