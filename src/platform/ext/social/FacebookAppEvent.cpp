/*
 * Fills an event part by part; each setter returns the same object, so a chain changes one event
 * in place.
 */
#include "platform/ext/social/FacebookAppEvent.h"

namespace platform {

FacebookAppEvent::FacebookAppEvent(std::string name) : name_(std::move(name)) {}

FacebookAppEvent& FacebookAppEvent::setValueToSum(double value) {
    valueToSum_ = value;
    return *this;
}

FacebookAppEvent& FacebookAppEvent::setParameter(const std::string& name, Value value) {
    parameters_.set(name, std::move(value));
    return *this;
}

}  // namespace platform
