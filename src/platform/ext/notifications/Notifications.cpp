/*
 * Forwards the game's notification calls to whichever backend the service holds at that moment.
 * The backend is looked up on each call, not cached, so a replaced backend takes effect at once
 * and the first call may create the desktop one.
 */
#include "platform/ext/notifications/Notifications.h"

#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/ext/notifications/NotificationsBackend.h"
#include "platform/ext/notifications/NotificationsService.h"
#include "platform/player/Runtime.h"

namespace platform {

// Runs inside the NotificationsService constructor, before that object is complete, so the
// reference is only stored here.
Notifications::Notifications(NotificationsService& services) : services_(services) {}

Notifications::~Notifications() = default;

// Static, so it finds the service through the current runtime.
bool Notifications::isSupported() {
    return Runtime::current().service<NotificationsService>().backend().isSupported();
}

Notifications& Notifications::service() {
    return Runtime::current().service<NotificationsService>().notifications();
}

void Notifications::setup(const Service& service) {
    services_.backend().setup(service);
}

bool Notifications::hasAuthorisation() {
    // Both a denied and a still undecided status give false.
    return services_.backend().authorisationStatus() == AuthorisationStatus::AUTHORISED;
}

std::string Notifications::authorisationStatus() {
    return services_.backend().authorisationStatus();
}

void Notifications::requestAuthorisation() {
    services_.backend().requestAuthorisation();
}

void Notifications::register_() {
    services_.backend().registerForNotifications();
}

void Notifications::notify(const Notification& notification) {
    services_.backend().notify(notification);
}

void Notifications::cancelAll() {
    services_.backend().cancelAll();
}

int Notifications::badgeNumber() {
    return services_.backend().badgeNumber();
}

void Notifications::setBadgeNumber(int number) {
    services_.backend().setBadgeNumber(number);
}

}  // namespace platform
