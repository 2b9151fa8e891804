#pragma once

#include <limits>

namespace longshot {

// The empty value of a Number field.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace longshot
