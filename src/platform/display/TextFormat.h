#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Character formatting; unset fields leave the text as it is.
struct TextFormat {
    std::optional<uint32_t> color;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<std::string> align;
    std::optional<std::string> font;
};

}  // namespace platform
