/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "platform/ext/social/SocialBackend.h"

namespace platform {

SocialBackend::~SocialBackend() = default;

}  // namespace platform
