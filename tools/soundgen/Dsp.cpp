/*
 * Supplies the signal-processing base the sound layers and recipes build on: a seeded random
 * source, a second-order filter, level measures and whole-buffer finishing steps. The generator
 * and the filter carry state from call to call, so the order of calls shapes the output. The
 * finishing steps work in place, and those that trim, fold or cross-fade a tail change the
 * buffer's length too. Sums and filter state are held in double, while samples are stored as
 * float.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

uint64_t Rng::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Only the coefficients change here; the stored past samples stay, so a sweep carries on from
// where it was. q must not be zero, and gainDb matters to Peak alone.
void Biquad::set(Type type, double rate, double freq, double q, double gainDb) {
    // Keeps the corner below half the sample rate: at 44100 Hz a request for 20000 becomes 19845.
    freq = std::clamp(freq, 10.0, rate * 0.45);
    const double w = 2 * kPi * freq / rate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::BandPass:  // 0 dB peak gain
            b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::Peak: {
            // The square root of the linear gain, because it enters both numerator and
            // denominator: 12 dB gives about 2, which makes about 4 at the centre.
            const double a = std::pow(10.0, gainDb / 40);
            b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
            break;
        }
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The order matters: older values have to move on before newer ones overwrite them.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return float(y);
}

void Buffer::mix(const Buffer& other, double at, double gain) {
    const long from = index(at);
    for (size_t i = 0; i < other.s.size(); ++i) add(from + long(i), other.s[i] * gain);
}

// decay is a time constant, not a length: the level is at about 37 % one decay after the attack
// and below 0.1 % after seven. A zero attack starts at full level without a division.
double envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double sine(double phase) {
    return std::sin(2 * kPi * phase);
}

void removeDc(Buffer& b) {
    // A 20 Hz high-pass run forwards.
    Biquad hp(Biquad::Type::HighPass, b.rate, 20, 0.707);
    for (float& x : b.s) x = hp.process(x);
}

void fadeEnds(Buffer& b, double fadeIn, double fadeOut) {
    const size_t n = b.s.size();
    const size_t in = std::min(n, size_t(fadeIn * b.rate)), out = std::min(n, size_t(fadeOut * b.rate));
    for (size_t i = 0; i < in; ++i) b.s[i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(in)));
    for (size_t i = 0; i < out; ++i) b.s[n - 1 - i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(out)));
}

double peakOf(const Buffer& b) {
    double peak = 0;
    for (float x : b.s) peak = std::max(peak, double(std::fabs(x)));
    return peak;
}

double rmsOf(const Buffer& b) {
    if (b.s.empty()) return 0;
    double sum = 0;
    for (float x : b.s) sum += double(x) * x;
    return std::sqrt(sum / double(b.s.size()));
}

void scale(Buffer& b, double gain) {
    for (float& x : b.s) x = float(x * gain);
}

void trimTail(Buffer& b, double threshold, double minSeconds) {
    size_t end = b.s.size();
    while (end > 0 && std::fabs(b.s[end - 1]) < threshold) --end;
    // Keeps 10 ms after the last loud sample. At 44100 Hz, with that sample just before 20000 and
    // minSeconds 0.5, the minimum of 22050 wins over 20441.
    end = std::max(end + size_t(0.01 * b.rate), size_t(minSeconds * b.rate));
    if (end < b.s.size()) b.s.resize(end);
}

void foldTail(Buffer& b, double loopSeconds) {
    const size_t loop = size_t(loopSeconds * b.rate + 0.5);
    // The modulo lets a tail longer than the loop wrap again: with a loop of 100 samples, sample
    // 250 lands on 50.
    for (size_t i = loop; i < b.s.size(); ++i) b.s[(i - loop) % loop] += b.s[i];
    b.s.resize(loop);
}

void crossfadeTail(Buffer& b, double loopSeconds) {
    const size_t loop = size_t(loopSeconds * b.rate + 0.5);
    const size_t wrap = std::min(loop, b.s.size() - loop);
    // Equal power: the bed is noise-like, so the two halves are uncorrelated.
    for (size_t i = 0; i < wrap; ++i) {
        const double w = (double(i) + 0.5) / double(wrap);
        // At the start nearly everything comes from the sample that followed the loop's last one
        // in the render, which makes the seam continuous.
        b.s[i] = float(b.s[i] * std::sin(0.5 * kPi * w) + b.s[loop + i] * std::cos(0.5 * kPi * w));
    }
    b.s.resize(loop);
}

void rotateToQuietStart(Buffer& b) {
    const size_t n = b.s.size();
    if (n < 2) return;
    const size_t half = std::min(n / 2, size_t(b.rate / 100));  // a 20 ms window
    // Circular running energy around each sample.
    double window = 0;
    for (size_t k = n - half; k < n + half; ++k) window += double(b.s[k % n]) * b.s[k % n];
    size_t best = 0;
    double bestScore = 1e300;
    for (size_t i = 0; i < n; ++i) {
        const float before = b.s[(i + n - 1) % n], at = b.s[i];
        if ((before < 0) != (at < 0)) {
            const double score = window + std::fabs(at) + std::fabs(before);
            if (score < bestScore) bestScore = score, best = i;
        }
        // Slides the window one sample on, so the search needs one pass instead of a full sum at
        // each position.
        const double leaving = b.s[(i + n - half) % n], entering = b.s[(i + half) % n];
        window += entering * entering - leaving * leaving;
    }
    std::rotate(b.s.begin(), b.s.begin() + long(best), b.s.end());
}

// The reverb is cut at the buffer's end, so callers leave spare time for it to ring out.
void addRoom(Buffer& b, double size, double damping, double wet) {
    // Schroeder: four parallel damped combs into two all-passes.
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    const double allpassMs[] = {5.0, 1.7};
    const size_t n = b.s.size();
    std::vector<float> out(n, 0.f);
    for (double ms : combMs) {
        const size_t delay = std::max<size_t>(1, size_t(ms * size * b.rate / 1000));
        std::vector<float> line(delay, 0.f);
        // Without damping, a comb falls by 60 dB in 0.6 + 1.4 * size seconds: for size 1 that is 2
        // s, and the 29.7 ms comb gets about 0.90.
        const double feedback = std::pow(0.001, (ms * size / 1000) / (0.6 + 1.4 * size));
        double low = 0;
        for (size_t i = 0, at = 0; i < n; ++i, at = (at + 1) % delay) {
            const double y = line[at];
            low = y * (1 - damping) + low * damping;
            line[at] = float(b.s[i] + low * feedback);
            out[i] += float(y * 0.25);
        }
    }
    for (double ms : allpassMs) {
        const size_t delay = std::max<size_t>(1, size_t(ms * b.rate / 1000));
        std::vector<float> line(delay, 0.f);
        for (size_t i = 0, at = 0; i < n; ++i, at = (at + 1) % delay) {
            const double d = line[at];
            const double x = out[i];
            line[at] = float(x + d * 0.5);
            out[i] = float(d - x * 0.5);
        }
    }
    for (size_t i = 0; i < n; ++i) b.s[i] = float(b.s[i] * (1 - wet * 0.5) + out[i] * wet);
}

}  // namespace soundgen
