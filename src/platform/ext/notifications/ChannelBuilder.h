/*
 * Collects the fields of a channel through chained setters and hands out the result by value.
 */
#pragma once

#include <string>

#include "platform/ext/notifications/Channel.h"

namespace platform {

// ChannelBuilder().setId("lg4_channel").setName("LG4 Channel").build()
class ChannelBuilder {
public:
    ChannelBuilder& setId(std::string id);
    ChannelBuilder& setName(std::string name);
    ChannelBuilder& setDescription(std::string description);
    Channel build() const { return channel_; }

private:
    // Fields that are never set stay empty strings.
    Channel channel_;
};

}  // namespace platform
