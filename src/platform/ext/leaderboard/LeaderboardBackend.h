#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Object.h"

namespace platform {

class Runtime;

// What does the work behind GameCenter: the desktop board or a test double.
// Results never arrive inside a call: they are GameCenterEvent and
// GameCenterErrorEvent on the connected target in a later frame's idle step.
class LeaderboardBackend : public Object {
public:
    ~LeaderboardBackend() override;

    virtual bool isSupported() = 0;
    virtual bool isAvailable() = 0;
    virtual void authenticate(bool deferred) = 0;
    virtual void reportScore(double score, const std::string& category, std::uint64_t context) = 0;
    virtual void showBoard(const std::string& category) = 0;

    // Where results go. A null runtime disconnects: later results are dropped.
    void connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target);

protected:
    // Dispatches the event on the target in the next idle step.
    void deliver(std::shared_ptr<Event> event);

private:
    Runtime* runtime_ = nullptr;
    std::weak_ptr<EventDispatcher> target_;
};

}  // namespace platform
