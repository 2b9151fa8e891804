/*
 * Builds the whole WAV image in memory, header first and then samples, and writes it in a single
 * call, so both size fields are worked out from the sample count up front.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {
void put(std::string& out, uint32_t value, int bytes) {
    // Low byte first on any host: 44100 (0xAC44) goes out as 44 AC.
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool writeWav(const std::string& path, const Buffer& b) {
    const auto data = uint32_t(b.s.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + data, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, uint32_t(b.rate), 4);
    put(out, uint32_t(b.rate) * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, data, 4);
    out.reserve(out.size() + data);
    for (float x : b.s) {
        // Scaling by 32767 keeps both extremes within int16_t: -1.0 becomes -32767.
        const long v = std::lround(std::clamp(double(x), -1.0, 1.0) * 32767.0);
        put(out, uint32_t(int16_t(v)) & 0xFFFF, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

}  // namespace soundgen
