/*
 * Turns a decoded name-to-value record into typed settings. parse decodes the text and hands the
 * record to the constructor, which reads each name through textOf and keeps its own copies, so the
 * record may go away afterwards. An absent name and an empty value stay distinct, because the
 * minimum-version choice depends on it.
 */
#include "core/LiveGameValues.h"

#include <vector>

#include "platform/net/URLVariables.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace longshot {

namespace {

// The text of a decoded name, or nothing when the file does not give it.
std::optional<std::string> textOf(const platform::Value& record, std::string_view name) {
    // A record that is no object counts as one that gives no names, so the defaults apply.
    if (!record.isObject()) return std::nullopt;
    const platform::Value* value = record.asObject().find(name);
    if (!value || value->isUndefined()) return std::nullopt;
    if (value->isArray()) {
        const auto& items = value->asArray();
        if (items.size() == 0) return std::nullopt;
        // A repeated name arrives as an array; "a=1&a=2" yields "2".
        return items.get(items.size() - 1).toString();
    }
    return value->toString();
}

// Absent and unreadable both end as 0, so callers can't tell them from a given 0.
int32_t secondsOf(const platform::Value& record, std::string_view name) {
    const auto text = textOf(record, name);
    return text ? platform::Convert::stringToInt(*text) : 0;
}

}  // namespace

LiveGameValues::LiveGameValues(const platform::Value& record, std::string_view platform) {
    minimumVersion_ = textOf(record, "minimumVersionNumber");
    // Another platform name leaves this unset, so the common minimum applies.
    if (platform == "iOS") platformMinimumVersion_ = textOf(record, "minimumVersionNumber_ios");
    else if (platform == "Android") platformMinimumVersion_ = textOf(record, "minimumVersionNumber_android");

    for (int i = 0; i < kCampaigns; ++i) {
        const auto flag = textOf(record, "iap" + std::to_string(i + 1) + "_campaign");
        // Only emptiness is tested: the text "0" or "false" still switches the campaign on.
        campaigns_[std::size_t(i)] = flag && !flag->empty();
    }
    campaignStartTime_ = secondsOf(record, "iap_campaign_startTime");
    campaignEndTime_ = secondsOf(record, "iap_campaign_endTime");
}

LiveGameValues LiveGameValues::parse(std::string_view body, std::string_view platform) {
    const platform::URLVariables variables(body);
    return LiveGameValues(variables.record(), platform);
}

std::string LiveGameValues::minimumVersionOver(const std::string& current) const {
    // Tests presence, not content, so an empty platform value still overrides a filled common one.
    if (platformMinimumVersion_) return *platformMinimumVersion_;
    if (minimumVersion_) return *minimumVersion_;
    return current;
}

bool LiveGameValues::campaign(int product) const {
    // Products count from 1 and the array from 0: product 6 reads index 5, while 0 and 7 give
    // false.
    if (product < 1 || product > kCampaigns) return false;
    return campaigns_[std::size_t(product - 1)];
}

int32_t LiveGameValues::versionValue(std::string_view version) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        parts.emplace_back(version.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Missing parts become empty strings, which the padding turns into "000": "1.3" ends as
    // 1003000.
    if (parts.size() < 3) parts.resize(3);
    // Four rounds of one leading zero for a part that is not three long:
    // up to three characters end at exactly three, longer ones get four.
    for (std::size_t i = 0; i < 3; ++i)
        for (int round = 0; round < 4; ++round)
            if (parts[i].size() != 3) parts[i].insert(0, 1, '0');

    int32_t value = 0;
    // Each round appends the part's text to the number so far: for "1.3.12" the value goes 1,
    // 1003, 1003012. A part longer than three digits shifts the earlier ones further, so such
    // versions don't compare evenly.
    for (const std::string& part : parts) value = platform::Convert::stringToInt(std::to_string(value) + part);
    return value;
}

}  // namespace longshot
