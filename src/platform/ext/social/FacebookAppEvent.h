/*
 * Holds one event as a name, an optional sum and named parameters. The setters return the event
 * itself for chaining, so a chain begun on a temporary must be copied or used up within the same
 * statement. The getters return references that live only as long as the event.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/value/Value.h"
#include "platform/value/ValueObject.h"

namespace platform {

// One social app event, built in a chain:
// FacebookAppEvent(FacebookAppEvent::PURCHASED).setValueToSum(0.99).setParameter(FacebookAppEvent::CURRENCY, "USD").
class FacebookAppEvent {
public:
    static constexpr const char* ACTIVATED_APP = "fb_mobile_activate_app";
    static constexpr const char* DEACTIVATED_APP = "fb_mobile_deactivate_app";
    static constexpr const char* PURCHASED = "fb_mobile_purchase";
    static constexpr const char* ACHIEVED_LEVEL = "fb_mobile_level_achieved";

    // Names for setParameter, which accepts other names as well.
    static constexpr const char* CURRENCY = "fb_currency";
    static constexpr const char* CONTENT_TYPE = "fb_content_type";
    static constexpr const char* CONTENT_ID = "fb_content_id";
    static constexpr const char* LEVEL = "fb_level";

    explicit FacebookAppEvent(std::string name);

    FacebookAppEvent& setValueToSum(double value);
    // A String or Number; setting a name again replaces its value.
    FacebookAppEvent& setParameter(const std::string& name, Value value);

    const std::string& name() const { return name_; }
    const std::optional<double>& valueToSum() const { return valueToSum_; }
    const ValueObject& parameters() const { return parameters_; }

private:
    std::string name_;
    // Empty until setValueToSum is called, which keeps an unset sum apart from 0.
    std::optional<double> valueToSum_;
    ValueObject parameters_;
};

}  // namespace platform
