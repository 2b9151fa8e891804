#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ext/notifications/Notification.h"
#include "platform/ext/notifications/Service.h"

namespace platform {

class NotificationsService;

// The local-notification service of the movie. NotificationEvent and
// AuthorisationEvent arrive on this dispatcher, always in a later frame.
class Notifications : public EventDispatcher {
public:
    explicit Notifications(NotificationsService& services);
    ~Notifications() override;

    static bool isSupported();
    static Notifications& service();

    void setup(const Service& service);
    bool hasAuthorisation();
    // An AuthorisationStatus.
    std::string authorisationStatus();
    // AuthorisationEvent.CHANGED follows with the decision.
    void requestAuthorisation();
    // Registers for delivery ("register" is a C++ keyword).
    void register_();
    void notify(const Notification& notification);
    void cancelAll();
    int badgeNumber();
    void setBadgeNumber(int number);

private:
    NotificationsService& services_;
};

}  // namespace platform
