#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The player's one source of Math.random, seedable for repeatable runs.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Uniform in [0, 1), 53 random bits, the same on every machine.
    double next() { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
