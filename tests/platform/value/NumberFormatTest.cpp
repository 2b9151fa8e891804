/*
 * Checks the text that NumberFormat::toString gives for a double, against one table of inputs and
 * expected strings. The rows run from the special values through plain notation to exponent
 * notation, with the switch at each end tested on both sides. The checks are non-fatal, so a
 * single run reports each row that differs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/value/NumberFormat.h"

namespace platform {
namespace {

TEST(NumberFormat, MatchesScriptOutput) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        const char* out;
    };
    // Plain values keep as many digits as they need: 0.1 + 0.2 shows 17, 1.0 / 3 shows 16. From
    // 1e21 up the digits are cut instead, so 1.2345678901234566e25 ends in 345, where rounding
    // would give 346. The nextafter rows take the closest double below a limit, and negative zero
    // loses its sign.
    const std::vector<Case> cases = {
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {0.0, "0"},
        {-0.0, "0"},
        {-5, "-5"},
        {0.5, "0.5"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {2147483648.0, "2147483648"},
        {4294967295.0, "4294967295"},
        // Plain notation while the exponent is in (-7, 21).
        {0.000001, "0.000001"},
        {0.0000012315, "0.0000012315"},
        {-0.0000012315, "-0.0000012315"},
        {1e20, "100000000000000000000"},
        {123150000000000000000.0, "123150000000000000000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {std::nextafter(1e21, 0.0), "999999999999999900000"},
        // Exponent notation outside it.
        {1e-7, "1e-7"},
        {1.2315e-8, "1.2315e-8"},
        {-1.5e-10, "-1.5e-10"},
        {5e-324, "5e-324"},
        {1e21, "1e+21"},
        {-1e21, "-1e+21"},
        {1.5e300, "1.5e+300"},
        // Large values keep at most 15 significant digits, cut off, not rounded.
        {1231598765432198660096.0, "1.23159876543219e+21"},
        {1.2315987654321888e21, "1.23159876543218e+21"},
        {1180591620717411303424.0, "1.18059162071741e+21"},
        {1208925819614629174706176.0, "1.20892581961462e+24"},
        {1.2345678901234566e25, "1.23456789012345e+25"},
        {-1.2345678901234566e25, "-1.23456789012345e+25"},
        {std::nextafter(1e22, 0.0), "9.99999999999999e+21"},
        {1.7976931348623157e308, "1.79769313486231e+308"},
        {1.5e21, "1.5e+21"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::toString(c.in), c.out) << "for " << c.out;
}

}  // namespace
}  // namespace platform
