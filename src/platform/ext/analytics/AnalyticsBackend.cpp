/*
 * Defines the virtual destructor, so backends can be destroyed through a base pointer.
 */
#include "platform/ext/analytics/AnalyticsBackend.h"

namespace platform {

AnalyticsBackend::~AnalyticsBackend() = default;

}  // namespace platform
