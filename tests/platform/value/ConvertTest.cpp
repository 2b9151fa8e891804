/*
 * Checks the conversions from numbers, strings and Values to the script's number, int, uint,
 * boolean and string types. Most tests are tables of inputs with expected results, chosen around
 * the edges: wrap-around, rounding, overflow, odd spellings and missing values. NaN never equals
 * itself, so it is tested with isnan, and the sign of a zero with signbit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/Value.h"

namespace platform {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The fraction is cut off towards zero, then the result is taken modulo 2^32; int and uint are two
// readings of the same 32 bits. So -1.9 becomes -1, or 4294967295 as uint. NaN and the infinities
// give 0.
TEST(Convert, ToInt32AndToUint32Wrap) {
    struct Case {
        double in;
        int32_t asInt;
        uint32_t asUint;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit a
    // 32-bit int. 1e300 gives 0 because a double that large is a multiple of 2^32.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, 4294967295u},
        {-0.5, 0, 0},
        {-1, -1, 4294967295u},
        {2147483647.9, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {-2147483649.0, 2147483647, 2147483647u},
        {4294967296.0, 0, 0},
        {4294967297.0, 1, 1},
        {1e20, 1661992960, 1661992960u},
        {-1e20, -1661992960, 2632974336u},
        {1e300, 0, 0},
        {nan, 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert::toInt32(c.in), c.asInt) << "int(" << c.in << ")";
        EXPECT_EQ(Convert::toUint32(c.in), c.asUint) << "uint(" << c.in << ")";
    }
}

// Halves go up, not away from zero: -2.5 + 0.5 is -2, and floor leaves it there.
// 0.49999999999999994 gives 1 because adding 0.5 already rounds to 1.0 in a double.
TEST(Convert, MathRoundIsFloorOfXPlusHalf) {
    struct Case {
        double in, out;
    };
    const std::vector<Case> cases = {
        {2.5, 3}, {-2.5, -2}, {1.4, 1}, {-1.5, -1}, {-1.6, -2},
        {0.49999999999999994, 1}, {inf, inf}, {-inf, -inf},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert::mathRound(c.in), c.out) << "round(" << c.in << ")";

    double negHalf = Convert::mathRound(-0.5);
    EXPECT_EQ(negHalf, 0);
    // EXPECT_EQ treats -0 and 0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(negHalf));
    EXPECT_TRUE(std::isnan(Convert::mathRound(nan)));
}

TEST(Convert, StringToNumber) {
    struct Case {
        std::string in;
        double out;  // NaN means the result must be NaN
    };
    // Some literals are split in two because a hex escape would otherwise swallow the digits after
    // it. Space around the number is ignored, but any other leftover character makes the whole
    // result NaN. Huge exponents must end in infinity or 0 instead of overflowing the exponent
    // itself, and a sign is not accepted before a hex number.
    const std::vector<Case> cases = {
        {"", 0},
        {"   ", 0},
        {" 12 ", 12},
        {"\t\n12\r\v\f", 12},
        {"\xC2\xA0" "12\xE3\x80\x80", 12},  // no-break space, ideographic space
        {"\xEF\xBB\xBF" "7\xE2\x80\xA8", 7},  // byte order mark, line separator
        {"007", 7},
        {"-3.5", -3.5},
        {"+3.5", 3.5},
        {"0.1", 0.1},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"-2.5e+2", -250},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"5e-324", 5e-324},
        {"1e400", inf},
        {"-1e400", -inf},
        {"0.00001e99999999999999999999", inf},
        {"1e-400", 0},
        {"1000e-99999999999999999999", 0},
        {"0x1A", 26},
        {"0X1a", 26},
        {" 0xff ", 255},
        {"Infinity", inf},
        {"+Infinity", inf},
        {"-Infinity", -inf},
        {"-0x1A", nan},
        {"+0x1A", nan},
        {"0x", nan},
        {"0xG", nan},
        {"infinity", nan},
        {"Infinity1", nan},
        {"12px", nan},
        {"1,5", nan},
        {"1 2", nan},
        {"abc", nan},
        {".", nan},
        {"-", nan},
        {"e5", nan},
        {"1e", nan},
        {"1e+", nan},
        {"--1", nan},
        {"\xC2" "1", nan},
    };
    for (const Case& c : cases) {
        double got = Convert::stringToNumber(c.in);
        if (std::isnan(c.out)) EXPECT_TRUE(std::isnan(got)) << '"' << c.in << "\" gave " << got;
        else EXPECT_EQ(got, c.out) << '"' << c.in << '"';
    }
    // The minus sign survives even though the value compares equal to 0.
    EXPECT_TRUE(std::signbit(Convert::stringToNumber("-0")));
}

// The text is read as a number first and then wrapped like any other number: 4294967295 becomes
// -1, and the NaN from "abc" becomes 0.
TEST(Convert, StringToInt) {
    EXPECT_EQ(Convert::stringToInt("12.7"), 12);
    EXPECT_EQ(Convert::stringToInt("-12.7"), -12);
    EXPECT_EQ(Convert::stringToInt("4294967295"), -1);
    EXPECT_EQ(Convert::stringToInt("0x1A"), 26);
    EXPECT_EQ(Convert::stringToInt("abc"), 0);
    EXPECT_EQ(Convert::stringToInt(""), 0);
}

// Undefined and null differ only as numbers, NaN against 0; for int, boolean and string they give
// the same result.
TEST(Convert, CoercionsIntoTypedSlots) {
    const Value undef;
    const Value null = Value::null();

    EXPECT_TRUE(std::isnan(Convert::coerceToNumber(undef)));
    EXPECT_EQ(Convert::coerceToNumber(null), 0);
    EXPECT_EQ(Convert::coerceToNumber("2.5"), 2.5);

    EXPECT_EQ(Convert::coerceToInt(undef), 0);
    EXPECT_EQ(Convert::coerceToInt(null), 0);
    EXPECT_EQ(Convert::coerceToInt("3.9"), 3);
    EXPECT_EQ(Convert::coerceToUint(-1), 4294967295u);
    EXPECT_EQ(Convert::coerceToUint(undef), 0u);

    EXPECT_FALSE(Convert::coerceToBoolean(undef));
    EXPECT_FALSE(Convert::coerceToBoolean(null));
    // The text "0" counts as true; it is not read as a number first.
    EXPECT_TRUE(Convert::coerceToBoolean("0"));

    // A missing string is nullopt, which stays distinct from the empty string checked below.
    EXPECT_EQ(Convert::coerceToString(undef), std::nullopt);
    EXPECT_EQ(Convert::coerceToString(null), std::nullopt);
    EXPECT_EQ(Convert::coerceToString(5), "5");
    EXPECT_EQ(Convert::coerceToString(false), "false");
    EXPECT_EQ(Convert::coerceToString(""), "");
}

}  // namespace
}  // namespace platform
