#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Object.h"
#include "platform/ext/notifications/Notification.h"
#include "platform/ext/notifications/Service.h"

namespace platform {

class Runtime;

// What does the work behind Notifications: the desktop schedule or a test
// double. Its events never arrive inside a call: they are dispatched on the
// connected target in a later frame's idle step.
class NotificationsBackend : public Object {
public:
    ~NotificationsBackend() override;

    virtual bool isSupported() = 0;
    virtual void setup(const Service& service) = 0;
    // An AuthorisationStatus.
    virtual std::string authorisationStatus() = 0;
    // Dispatches AuthorisationEvent.CHANGED when decided.
    virtual void requestAuthorisation() = 0;
    virtual void registerForNotifications() = 0;
    virtual void notify(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual int badgeNumber() = 0;
    virtual void setBadgeNumber(int number) = 0;

    // Where events go. A null runtime disconnects: later events are dropped.
    void connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target);

protected:
    // Dispatches the event on the target in the next idle step.
    void deliver(std::shared_ptr<Event> event);

private:
    Runtime* runtime_ = nullptr;
    std::weak_ptr<EventDispatcher> target_;
};

}  // namespace platform
