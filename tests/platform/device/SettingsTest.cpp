/*
 * Checks how Settings::getInt treats a number that is in range, out of range or not a number at
 * all, and what it logs. Each row builds its own Settings and LogCapture, so warnings from one row
 * can't hide those of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Settings.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

TEST(Settings, WholeNumbersOutsideTheirRangeFallBackWithAWarningNamingTheKey) {
    struct Case {
        nlohmann::json value;
        int expected;
        std::string warning;  // empty: none
    };
    // Both ends belong to the range, and 99.9 is cut to 99. A value like 1e30 must be tested
    // before it becomes an int, since that conversion is undefined when the value doesn't fit.
    const std::vector<Case> cases = {
        {640, 640, ""},
        {1, 1, ""},
        {2000, 2000, ""},
        {99.9, 99, ""},
        {0, 50, "settings: \"window.width\" is 0, outside 1 to 2000; using the default 50"},
        {2001, 50, "settings: \"window.width\" is 2001, outside 1 to 2000; using the default 50"},
        {1e30, 50, "settings: \"window.width\" is 1e+30, outside 1 to 2000; using the default 50"},
        {-1e300, 50, "settings: \"window.width\" is -1e+300, outside 1 to 2000; using the default 50"},
        {"wide", 50, "settings: \"window.width\" is missing or not a number; using the default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        testing_support::LogCapture log;
        const Settings settings(nlohmann::json{{"window", {{"width", c.value}}}});
        EXPECT_EQ(settings.getInt("window.width", 50, 1, 2000), c.expected);
        // The second read must return the same value without repeating the warning.
        EXPECT_EQ(settings.getInt("window.width", 50, 1, 2000), c.expected);
        if (c.warning.empty()) EXPECT_EQ(log.text(), "");
        else EXPECT_EQ(log.text(), c.warning + "\n") << "one warning per key";
    }
}

}  // namespace
