#pragma once

#include <string>

namespace platform {

// Number -> String as the script runtime prints it (concatenation, trace,
// String(n)).
class NumberFormat {
public:
    // Shortest round-trip digits. Plain notation while the decimal exponent e
    // is in (-7, 21), otherwise "1.5e+300" / "1.2315e-8"; from e = 21 up at
    // most 15 significant digits are shown. NaN, Infinity, -Infinity; -0
    // prints "0".
    static std::string toString(double d);
};

}  // namespace platform
