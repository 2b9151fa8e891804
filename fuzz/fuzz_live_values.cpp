// Live game values from the network: any body either raises #2101 or gives
// values that keep their rules, and any version text gives a value without
// undefined behaviour. The first byte picks the platform.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/LiveGameValues.h"
#include "platform/events/ScriptError.h"
#include "platform/net/URLVariables.h"
#include "platform/value/ValueObject.h"

using longshot::LiveGameValues;

// Decodes the bytes after the first as URL variables, builds LiveGameValues from the record and
// aborts wherever an accessor disagrees with that record. The raw body goes through versionValue
// beforehand, so its text is tried even when decoding throws and ends the run early. Only a
// ScriptError from decode counts as a normal outcome; other exceptions are not caught here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const platforms[] = {"iOS", "Android", "Adobe Windows"};
    const std::string platform = platforms[data[0] % 3];
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);

    (void)LiveGameValues::versionValue(body);

    platform::URLVariables variables;
    try {
        variables.decode(body);
    } catch (const platform::ScriptError&) {
        return 0;
    }
    const LiveGameValues values(variables.record(), platform);
    const auto& record = variables.record().asObject();

    if (values.minimumVersion().has_value() != record.has("minimumVersionNumber")) std::abort();
    if (values.platformMinimumVersion() && platform == "Adobe Windows") std::abort();

    const std::string current = "1.2.8";
    const std::string minimum = values.minimumVersionOver(current);
    // The platform's own minimum wins over the general one, and the current version is the last
    // resort. Nothing is compared by size: a lone general minimum of "1.0.0" is expected back
    // although "1.2.8" is higher.
    const std::string expected = values.platformMinimumVersion() ? *values.platformMinimumVersion()
                                 : values.minimumVersion()       ? *values.minimumVersion()
                                                                 : current;
    if (minimum != expected) std::abort();
    (void)LiveGameValues::versionValue(minimum);

    // Checked one way only: a campaign needs its key, but a key may be present without yielding a
    // campaign. Numbering starts at 1.
    for (int i = 1; i <= LiveGameValues::kCampaigns; ++i)
        if (values.campaign(i) && !record.has("iap" + std::to_string(i) + "_campaign")) std::abort();
    if (values.campaignStartTime() != 0 && !record.has("iap_campaign_startTime")) std::abort();
    if (values.campaignEndTime() != 0 && !record.has("iap_campaign_endTime")) std::abort();
    return 0;
}
