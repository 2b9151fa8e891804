#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What a laid-out text depends on. Alignment is not part of it: lines are
// placed when drawn, so measuring and drawing share one layout.
struct TextLayoutKey {
    // Colour of the characters [begin, end) (code point indices), 0xRRGGBB.
    struct Run {
        int begin = 0, end = 0;
        uint32_t color = 0;
        bool operator==(const Run&) const = default;
    };

    std::string text;
    double size = 12;  // pixels
    bool bold = false;
    double wrapWidth = 0;   // <= 0: lines break only at '\n' and '\r'
    std::vector<Run> runs;  // later runs win where they overlap

    bool operator==(const TextLayoutKey&) const = default;
};

struct TextLayoutKeyHash {
    size_t operator()(const TextLayoutKey& k) const noexcept {
        size_t h = std::hash<std::string>{}(k.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<double>{}(k.size));
        mix(k.bold ? 1 : 0);
        mix(std::hash<double>{}(k.wrapWidth));
        for (const TextLayoutKey::Run& r : k.runs) {
            mix(size_t(r.begin));
            mix(size_t(r.end));
            mix(r.color);
        }
        return h;
    }
};

}  // namespace platform
