/*
 * Fills in a channel step by step; each setter overwrites the earlier value and returns the same
 * builder, so calls can be chained.
 */
#include "platform/ext/notifications/ChannelBuilder.h"

namespace platform {

ChannelBuilder& ChannelBuilder::setId(std::string id) {
    channel_.id = std::move(id);
    return *this;
}

ChannelBuilder& ChannelBuilder::setName(std::string name) {
    channel_.name = std::move(name);
    return *this;
}

ChannelBuilder& ChannelBuilder::setDescription(std::string description) {
    channel_.description = std::move(description);
    return *this;
}

}  // namespace platform
