#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// UTF-8 checks for text that arrives from outside (loaded bodies, query strings).
class Utf8 {
public:
    // Length of the well-formed sequence that starts at `at`, or 0 when the
    // bytes there are not one (stray continuation, truncated, overlong,
    // surrogate or past U+10FFFF).
    static std::size_t sequenceLength(std::string_view text, std::size_t at);
    static bool isValid(std::string_view text);
    // Drops a leading byte order mark.
    static std::string_view withoutBom(std::string_view text);
};

}  // namespace platform
