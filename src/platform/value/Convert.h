#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Value;

// Script-level number conversions and the coercions applied when a value is
// stored into a typed field or local.
class Convert {
public:
    // int(d) / uint(d): NaN and +-Infinity give 0, otherwise truncate toward
    // zero and wrap modulo 2^32.
    static int32_t toInt32(double d);
    static uint32_t toUint32(double d);

    // Math.round: floor(d + 0.5), so 2.5 -> 3, -2.5 -> -2, -0.5 -> +0.
    static double mathRound(double d);

    // Number(s): surrounding white space ignored; "" -> 0; decimal with
    // optional sign and exponent; [+-]Infinity; unsigned hex "0x1A". Anything
    // else is NaN.
    static double stringToNumber(std::string_view s);
    static int32_t stringToInt(std::string_view s);      // int(s); junk -> 0
    static std::string numberToString(double d);

    // Coercions on assignment to a typed slot. Defaults of an unset slot:
    // int/uint 0, Number NaN, Boolean false, String/Object null, untyped
    // undefined.
    static double coerceToNumber(const Value& v);        // null -> 0, undefined -> NaN
    static int32_t coerceToInt(const Value& v);          // null, undefined -> 0
    static uint32_t coerceToUint(const Value& v);        // null, undefined -> 0
    static bool coerceToBoolean(const Value& v);         // null, undefined -> false
    static std::optional<std::string> coerceToString(const Value& v);  // null, undefined -> null
};

}  // namespace platform
