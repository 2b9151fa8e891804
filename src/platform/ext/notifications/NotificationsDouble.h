#pragma once

#include <string>
#include <vector>

#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/ext/notifications/NotificationsBackend.h"

namespace platform {

// Local notifications for tests: a scripted authorisation, a record of the
// calls and schedule, and notifications the test makes arrive.
class NotificationsDouble : public NotificationsBackend {
public:
    // Script: the status now, and the one a request turns it into.
    bool supported = true;
    std::string status = AuthorisationStatus::NOT_DETERMINED;
    std::string statusOnRequest = AuthorisationStatus::AUTHORISED;

    // Record: "setup", "requestAuthorisation", "register", "notify", "cancelAll", "badge" in call order.
    std::vector<std::string> calls;
    std::vector<Channel> channels;
    std::vector<Notification> scheduled;  // cancelAll empties it
    int badge = 0;

    bool isSupported() override { return supported; }
    void setup(const Service& service) override;
    std::string authorisationStatus() override { return status; }
    void requestAuthorisation() override;
    void registerForNotifications() override;
    void notify(const Notification& notification) override;
    void cancelAll() override;
    int badgeNumber() override { return badge; }
    void setBadgeNumber(int number) override;

    // A NotificationEvent of this type for the notification arrives in the next idle step.
    void arrive(const std::string& type, int id, const std::string& payload);
};

}  // namespace platform
