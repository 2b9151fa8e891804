#pragma once

#include <vector>

#include "platform/ext/notifications/Channel.h"

namespace platform {

// What Notifications::setup configures: the channels notifications go to.
struct Service {
    std::vector<Channel> channels;
};

}  // namespace platform
