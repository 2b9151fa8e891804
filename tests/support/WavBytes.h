/*
 * Builds a small WAV file in memory, a 44-byte header and then the samples, each number written
 * lowest byte first.
 */
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

inline void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// 16-bit PCM WAV of `ms` milliseconds (a quiet saw wave).
inline std::string wavBytes(double ms, uint32_t sampleRate = 8000, uint16_t channels = 1) {
    const auto frames = uint32_t(sampleRate * ms / 1000);
    const uint32_t blockAlign = channels * 2u;
    const uint32_t dataSize = frames * blockAlign;
    std::string out = "RIFF";
    // The RIFF size leaves out the file's first 8 bytes, hence 44 - 8 = 36 plus the data: 1000 ms
    // at the defaults is 8000 frames, 16000 data bytes and a size of 16036.
    putLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, channels, 2);
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataSize, 4);
    for (uint32_t i = 0; i < frames * channels; ++i) putLe(out, uint32_t(int16_t((i % 64) * 64 - 2048)) & 0xFFFF, 2);
    return out;
}

}  // namespace testing_support
