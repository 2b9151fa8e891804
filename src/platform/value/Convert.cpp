/*
 * Turns doubles into 32-bit integers and text into numbers by the script's rules. Both integer
 * conversions go through wrapUint32(), and stringToNumber() trims the text, then hands it to the
 * hex or the decimal parser. The coerce functions only forward to Value, whose own conversions
 * call back here with a plain double or string, so the two classes rely on each other without
 * looping.
 */
#include "platform/value/Convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/value/NumberFormat.h"
#include "platform/value/Value.h"

namespace platform {

namespace {

constexpr double twoTo32 = 4294967296.0;
constexpr double twoTo31 = 2147483648.0;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// d truncated and wrapped into [0, 2^32); 0 for NaN and infinities.
double wrapUint32(double d) {
    if (!std::isfinite(d)) return 0;
    // fmod is exact and keeps the sign of its first operand, so 4294967297 gives 1 and -1 stays
    // -1. The next step lifts negative results into range, turning -1 into 4294967295.
    double m = std::fmod(std::trunc(d), twoTo32);
    if (m < 0) m += twoTo32;
    return m;
}

// Length of the white space (ASCII, or a UTF-8 encoded Unicode space or line
// separator) at the start of s, 0 if none.
std::size_t spaceAt(std::string_view s) {
    // The switch below reads the first byte, so an empty view has to leave here.
    if (s.empty()) return 0;
    // Where char is signed, a byte such as 0xC2 would be negative and match none of the case
    // labels, hence the cast.
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    switch (b(0)) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
        return 1;
    case 0xC2:  // U+00A0
        return s.size() >= 2 && b(1) == 0xA0 ? 2 : 0;
    case 0xE1:  // U+1680
        return s.size() >= 3 && b(1) == 0x9A && b(2) == 0x80 ? 3 : 0;
    case 0xE2:  // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F
        if (s.size() < 3) return 0;
        if (b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF)) return 3;
        return b(1) == 0x81 && b(2) == 0x9F ? 3 : 0;
    case 0xE3:  // U+3000
        return s.size() >= 3 && b(1) == 0x80 && b(2) == 0x80 ? 3 : 0;
    case 0xEF:  // U+FEFF
        return s.size() >= 3 && b(1) == 0xBB && b(2) == 0xBF ? 3 : 0;
    default:
        return 0;
    }
}

// Length of the white space at the end of s.
std::size_t spaceBefore(std::string_view s) {
    // Tries the last one, two and three bytes and accepts a suffix only if a single space fills it
    // exactly. For a trailing U+00A0 the lone byte 0xA0 fails and the pair 0xC2 0xA0 matches with
    // length 2.
    for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len)
        if (spaceAt(s.substr(s.size() - len)) == len) return len;
    return 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a character that is not a hex digit, which parseHex() turns into NaN for the whole
// text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

double parseHex(std::string_view digits) {
    if (digits.empty()) return nan;
    double v = 0;
    for (char c : digits) {
        int h = hexDigit(c);
        if (h < 0) return nan;
        // Accumulating in a double means long input loses low-order precision instead of wrapping
        // as an integer would.
        v = v * 16 + h;
    }
    return v;
}

// [digits][.digits][(e|E)[+-]digits] with at least one mantissa digit;
// s carries no sign.
double parseDecimal(std::string_view s) {
    // The scan checks the whole grammar before from_chars runs. Its digit and zero counts matter
    // later only if the result is out of range; "0012.5" gives intDigits 4 and leadingZeros 2.
    std::size_t i = 0;
    std::size_t intDigits = 0, fracDigits = 0, leadingZeros = 0;
    bool nonZeroSeen = false;
    for (; i < s.size() && isDigit(s[i]); ++i, ++intDigits) {
        if (s[i] != '0') nonZeroSeen = true;
        else if (!nonZeroSeen) ++leadingZeros;
    }
    std::size_t fracLeadingZeros = 0;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++fracDigits) {
            if (s[i] != '0') nonZeroSeen = true;
            else if (!nonZeroSeen) ++fracLeadingZeros;
        }
    }
    // Rejects "." and "e5", while "5." and ".5" both pass.
    if (intDigits + fracDigits == 0) return nan;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are NaN rather
        // than 1.
        if (j == s.size() || !isDigit(s[j])) return nan;
        while (j < s.size() && isDigit(s[j])) ++j;
        i = j;
    }
    // Leftover characters spoil the whole number: "12px" is NaN, not 12.
    if (i != s.size()) return nan;
    // A zero mantissa is 0 whatever its exponent, as in "0e999". Leaving here also guarantees the
    // range handling below a significant digit to locate.
    if (!nonZeroSeen) return 0;

    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond double range either way: the side is given by the position
        // of the first significant digit.
        std::size_t ePos = s.find_first_of("eE");
        long long exp = 0;
        if (ePos != std::string_view::npos) {
            std::string_view e = s.substr(ePos + 1);
            bool neg = !e.empty() && e.front() == '-';
            if (!e.empty() && (e.front() == '+' || e.front() == '-')) e.remove_prefix(1);
            for (char c : e) {
                exp = exp * 10 + (c - '0');
                // Stops before a long exponent can overflow the integer; exp never gets much past
                // ten billion.
                if (exp > 1'000'000'000) break;
            }
            if (neg) exp = -exp;
        }
        // Decimal exponent of the first significant digit. "123e400" gives 3 - 0 - 1 + 400 = 402,
        // so infinity; "0.001e-400" gives -400 - 2 - 1 = -403, so 0.
        long long magnitude = intDigits > leadingZeros
                                  ? static_cast<long long>(intDigits - leadingZeros) - 1 + exp
                                  : exp - static_cast<long long>(fracLeadingZeros) - 1;
        return magnitude > 0 ? inf : 0.0;
    }
    return v;
}

}  // namespace

int32_t Convert::toInt32(double d) {
    double m = wrapUint32(d);
    // The upper half of the range stands for negative numbers: 4294967295 becomes -1. Subtracting
    // first keeps the cast within int32_t, since converting an out-of-range double is undefined.
    if (m >= twoTo31) m -= twoTo32;
    return static_cast<int32_t>(m);
}

uint32_t Convert::toUint32(double d) { return static_cast<uint32_t>(wrapUint32(d)); }

double Convert::mathRound(double d) { return std::floor(d + 0.5); }

double Convert::stringToNumber(std::string_view s) {
    while (std::size_t n = spaceAt(s)) s.remove_prefix(n);
    while (std::size_t n = spaceBefore(s)) s.remove_suffix(n);
    // Checked after trimming, so text made only of white space is 0 as well.
    if (s.empty()) return 0;

    // Tested before the sign is removed, so "-0x10" reaches parseDecimal() and is NaN. A bare "0x"
    // is too short for this branch and ends as NaN there too.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return parseHex(s.substr(2));

    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Only one sign has been removed and parseDecimal() accepts none, so "--5" is NaN. The word
    // must match in case.
    double v = s == "Infinity" ? inf : parseDecimal(s);
    return negative ? -v : v;
}

int32_t Convert::stringToInt(std::string_view s) { return toInt32(stringToNumber(s)); }

std::string Convert::numberToString(double d) { return NumberFormat::toString(d); }

double Convert::coerceToNumber(const Value& v) { return v.toNumber(); }

int32_t Convert::coerceToInt(const Value& v) { return v.toInt(); }

uint32_t Convert::coerceToUint(const Value& v) { return v.toUint(); }

bool Convert::coerceToBoolean(const Value& v) { return v.toBoolean(); }

std::optional<std::string> Convert::coerceToString(const Value& v) {
    // Keeps a missing string apart from the texts "null" and "undefined" that toString() would
    // produce.
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

}  // namespace platform
