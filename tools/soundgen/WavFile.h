#pragma once

#include <string>

#include "Dsp.h"

namespace soundgen {

// Writes 16-bit mono PCM WAV (rounded, clamped). False when it cannot write.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace soundgen
