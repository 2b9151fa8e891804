#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Environment.h"
#include "platform/ext/leaderboard/JsonStateFile.h"
#include "platform/ext/notifications/NotificationsBackend.h"

namespace platform {

// Local notifications on the desktop: nothing is shown. The schedule, the
// authorisation and the channels are kept in <dataDir>/notifications.json;
// notifications whose time passed while the game was closed count as shown
// and are dropped at the next start.
//
// Settings: "notifications.supported" (default true);
// "notifications.grantOnRequest" (default true) is the player's answer to
// the first requestAuthorisation. Later requests keep that answer.
class DesktopNotifications : public NotificationsBackend {
public:
    struct Scheduled {
        Notification notification;
        std::int64_t dueMs = 0;  // wall clock, since 1970
    };

    explicit DesktopNotifications(const Environment& environment);

    bool isSupported() override { return supported_; }
    void setup(const Service& service) override;
    std::string authorisationStatus() override { return status_; }
    void requestAuthorisation() override;
    void registerForNotifications() override;
    void notify(const Notification& notification) override;
    void cancelAll() override;
    int badgeNumber() override { return badge_; }
    void setBadgeNumber(int number) override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::vector<Channel>& channels() const { return channels_; }
    bool registered() const { return registered_; }
    const JsonStateFile& file() const { return file_; }

private:
    void load();
    void save();

    bool supported_;
    bool grantOnRequest_;
    bool registered_ = false;
    bool unauthorisedLogged_ = false;
    std::string status_;
    int badge_ = 0;
    std::vector<Channel> channels_;
    std::vector<Scheduled> scheduled_;
    JsonStateFile file_;
};

}  // namespace platform
