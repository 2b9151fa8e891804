#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace longshot {

// The live game values file ("name=value&…", decoded by URLVariables) turned
// into what the game applies: the lowest allowed version and the store
// campaign. A name given more than once counts with its last value.
class LiveGameValues {
public:
    static constexpr int kCampaigns = 6;

    LiveGameValues() = default;
    // `record` is the decoded Object; `platform` is "iOS", "Android" or another name.
    LiveGameValues(const platform::Value& record, std::string_view platform);
    // Decodes the body first; raises ScriptError #2101 when it is no query string.
    static LiveGameValues parse(std::string_view body, std::string_view platform);

    // minimumVersionNumber when the file gives it (an empty value counts: it allows every version).
    const std::optional<std::string>& minimumVersion() const { return minimumVersion_; }
    // minimumVersionNumber_ios or _android for this platform when present (empty counts).
    const std::optional<std::string>& platformMinimumVersion() const { return platformMinimumVersion_; }
    // The minimum that replaces `current`: the platform's own, else the common one, else `current`.
    std::string minimumVersionOver(const std::string& current) const;

    // Campaign flag of gold product 1 to 6: given with a non-empty value, whatever it says.
    bool campaign(int product) const;
    // Campaign window in seconds since 1970 UTC; 0 when absent or no number.
    int32_t campaignStartTime() const { return campaignStartTime_; }
    int32_t campaignEndTime() const { return campaignEndTime_; }

    // Comparable value of a dotted version: each of the first three parts
    // padded to three digits ("1.3.12" → 1003012). Missing parts count as 0;
    // parts after the third are appended as they stand; junk gives 0.
    static int32_t versionValue(std::string_view version);

private:
    std::optional<std::string> minimumVersion_;
    std::optional<std::string> platformMinimumVersion_;
    std::array<bool, kCampaigns> campaigns_{};
    int32_t campaignStartTime_ = 0;
    int32_t campaignEndTime_ = 0;
};

}  // namespace longshot
