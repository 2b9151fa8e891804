#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// A deterministic generator: the same seed gives the same sound on every
// machine (no std::uniform_* distributions, whose output is not specified).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return 2 * uniform() - 1; }  // white, [-1, 1)

private:
    uint64_t state_;
};

// An RBJ biquad; set() may be called again while it runs (sweeps).
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak };
    Biquad() = default;
    Biquad(Type type, double rate, double freq, double q, double gainDb = 0) { set(type, rate, freq, q, gainDb); }
    void set(Type type, double rate, double freq, double q, double gainDb = 0);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Mono samples in [-1, 1] at `rate`; times are in seconds.
struct Buffer {
    int rate = 44100;
    std::vector<float> s;

    Buffer() = default;
    Buffer(int sampleRate, double seconds) : rate(sampleRate), s(size_t(seconds * sampleRate + 0.5), 0.f) {}
    double seconds() const { return double(s.size()) / rate; }
    long index(double t) const { return long(t * rate + 0.5); }
    // Adds `sample` at index i when it lies inside the buffer.
    void add(long i, double sample) {
        if (i >= 0 && size_t(i) < s.size()) s[size_t(i)] += float(sample);
    }
    // Mixes `other` (same rate) in at time `at`, scaled.
    void mix(const Buffer& other, double at, double gain = 1);
};

// Attack-then-exponential-decay envelope at time t after the start.
double envelope(double t, double attack, double decay);
// Sine for a normalised phase (cycles).
double sine(double phase);

// Finishing: remove DC, fade both ends, scale to a peak or RMS level.
void removeDc(Buffer& b);
void fadeEnds(Buffer& b, double fadeIn, double fadeOut);
double peakOf(const Buffer& b);
double rmsOf(const Buffer& b);
void scale(Buffer& b, double gain);
// Cuts trailing near-silence (keeps at least `minSeconds`).
void trimTail(Buffer& b, double threshold, double minSeconds);

// Loops. A sound meant to repeat is rendered `wrap` seconds longer than the
// loop; these make it periodic with period `loopSeconds`.
// Events (each starting from silence): what rings past the end is added to
// the start, as if the loop had been playing before.
void foldTail(Buffer& b, double loopSeconds);
// Steady beds: the part past the end is cross-faded into the start, so the
// last sample flows into the first.
void crossfadeTail(Buffer& b, double loopSeconds);

// Turns a periodic buffer so that it starts at a zero crossing in its
// quietest moment: played once, it then starts and ends without a click.
void rotateToQuietStart(Buffer& b);

// A small room: a few combs and all-passes mixed in at `wet`.
void addRoom(Buffer& b, double size, double damping, double wet);

}  // namespace soundgen
