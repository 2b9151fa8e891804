/*
 * Prints a double by taking the shortest round-trip digits from to_chars and laying them out again
 * in the script's notation. splitScientific() separates digits from exponent, and toString() then
 * picks plain or exponent form from that exponent alone.
 */
#include "platform/value/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// Splits the output of to_chars(scientific), e.g. "1.2315e-08", into its
// significant digits ("12315") and decimal exponent (-8).
void splitScientific(std::string_view sci, std::string& digits, int& exponent) {
    std::size_t ePos = sci.find('e');
    digits.clear();
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    std::string_view expText = sci.substr(ePos + 1);
    // from_chars does not accept a leading plus sign, which to_chars writes for exponents of zero
    // and above.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
}

}  // namespace

std::string NumberFormat::toString(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and leaves here, before the sign is looked at.
    if (d == 0) return "0";

    std::string out;
    if (d < 0) {
        out += '-';
        d = -d;
    }

    // The shortest scientific form of a double takes well under 64 characters, so the conversion
    // cannot run out of room.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string digits;
    int e = 0;
    splitScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), digits, e);

    constexpr int maxLargeDigits = 15;
    if (e >= 21 && digits.size() > static_cast<std::size_t>(maxLargeDigits)) {
        // Large numbers show at most 15 digits, cut off rather than rounded.
        digits.resize(static_cast<std::size_t>(maxLargeDigits));
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }

    const int k = static_cast<int>(digits.size());
    // With e = 3, digits "12" are padded to "1200"; with e = 2, digits "12345" are split into
    // "123.45".
    if (e >= 0 && e < 21) {
        // Integer part is digits[0..e].
        if (k <= e + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(e + 1 - k), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(e + 1));
            out += '.';
            out.append(digits, static_cast<std::size_t>(e + 1));
        }
    } else if (e < 0 && e > -7) {
        // For 1.5e-5, four zeros go between the point and "15", giving "0.000015".
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        // An exponent of 0 is handled by the plain form, so e is either at least 21 or at most -7
        // here.
        out += e > 0 ? '+' : '-';
        out += std::to_string(std::abs(e));
    }
    return out;
}

}  // namespace platform
