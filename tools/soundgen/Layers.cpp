/*
 * Renders single sound layers (noise, tones, thumps, struck modes, bells and a voice) by adding
 * samples into a buffer the caller owns. Each layer turns its start time into a sample index, runs
 * its oscillators or filters from rest and adds the result sample by sample; what lies outside the
 * buffer is dropped, so the caller has to make it long enough. Layers that use noise or detuning
 * draw from the caller's random generator, which ties their sound to the order in which they are
 * called. Unknown names of waves, vowels and bodies throw.
 */
#include "Layers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The phase counts cycles and only its fraction is used, so callers can let it grow. The sine
// starts at 0, but the triangle and the saw start at -1.
double oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Square: return p < 0.5 ? 1 : -1;
    }
    return 0;
}

struct Formants {
    double f1, f2, f3, f4;
};

Formants vowelNamed(const std::string& v) {
    static const std::map<std::string, Formants> kVowels = {
        {"a", {730, 1090, 2440, 3400}},  {"o", {570, 840, 2410, 3300}}, {"u", {300, 870, 2240, 3200}},
        {"e", {530, 1840, 2480, 3500}},  {"i", {270, 2290, 3010, 3700}}, {"uh", {640, 1190, 2390, 3300}},
        {"ae", {660, 1720, 2410, 3400}}, {"er", {490, 1350, 1690, 3300}}, {"m", {250, 1000, 2200, 3200}},
    };
    auto it = kVowels.find(v);
    if (it == kVowels.end()) throw std::runtime_error("unknown vowel " + v);
    return it->second;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Wave waveNamed(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "square") return Wave::Square;
    throw std::runtime_error("unknown wave " + name);
}

// One random number is drawn per sample even where the sample falls outside the buffer, so what
// rng gives next depends on the length and the rate, not on the buffer's size.
void noiseBurst(Buffer& b, double at, const NoiseShape& shape, Rng& rng) {
    Biquad lp(Biquad::Type::LowPass, b.rate, shape.lowPass, 0.707);
    Biquad hp(Biquad::Type::HighPass, b.rate, shape.highPass, 0.707);
    const long from = b.index(at), n = long(shape.length * b.rate);
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / b.rate;
        const double x = hp.process(lp.process(float(rng.noise())));
        b.add(from + i, x * envelope(t, shape.attack, shape.decay) * shape.gain);
    }
}

void sweptNoise(Buffer& b, double at, double length, double f0, double f1, double q, double peakAt, double gain,
                Rng& rng) {
    Biquad bp;
    const long from = b.index(at), n = long(length * b.rate);
    for (long i = 0; i < n; ++i) {
        const double u = double(i) / double(n);
        // The centre moves by equal ratios: from 300 to 2700 Hz it stands at 900 halfway, so both
        // ends must be above zero. Retuning once in 32 samples saves most of the cost of the
        // trigonometry.
        if (i % 32 == 0) bp.set(Biquad::Type::BandPass, b.rate, f0 * std::pow(f1 / f0, u), q);
        // u stays below 1, so a peakAt of 0 or 1 does not reach the branch that would divide by
        // zero.
        const double e = u < peakAt ? std::pow(u / peakAt, 2) : std::pow((1 - u) / (1 - peakAt), 1.5);
        b.add(from + i, bp.process(float(rng.noise())) * e * gain * 2.5);
    }
}

void tone(Buffer& b, double at, const ToneShape& shape) {
    Biquad lp;
    if (shape.lowPass > 0) lp.set(Biquad::Type::LowPass, b.rate, shape.lowPass, 0.707);
    const long from = b.index(at), n = long(shape.length * b.rate);
    const long release = std::max(1L, long(shape.release * b.rate));
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / b.rate, u = double(i) / double(n);
        double f = shape.f0 * std::pow(shape.f1 / shape.f0, u);
        if (shape.vibratoDepth > 0) f *= std::pow(2.0, shape.vibratoDepth / 12 * std::sin(2 * kPi * shape.vibratoHz * t));
        // Adding up steps keeps the wave continuous while f changes; computing f * t afresh would
        // make the phase jump.
        phase += f / b.rate;
        double x = oscillator(shape.wave, phase);
        if (shape.lowPass > 0) x = lp.process(float(x));
        double e = envelope(t, shape.attack, shape.decay);
        // The release lies inside the length, not after it: 0.02 s at 44100 Hz is 882 samples, and
        // the last one is scaled by 1/882.
        if (n - i < release) e *= double(n - i) / double(release);
        b.add(from + i, x * e * shape.gain);
    }
}

void thump(Buffer& b, double at, double f0, double f1, double decay, double gain) {
    const long from = b.index(at), n = long(decay * 7 * b.rate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / b.rate;
        // The pitch falls faster than the level: after one decay the level is near 37 %, but the
        // pitch has covered about 92 % of its way to f1.
        const double f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.4));
        phase += f / b.rate;
        b.add(from + i, std::sin(2 * kPi * phase) * envelope(t, 0.001, decay) * gain);
    }
}

// The reference points into a static table, so callers may keep it for as long as they like.
const std::vector<double>& modeRatios(const std::string& body) {
    static const std::map<std::string, std::vector<double>> kBodies = {
        {"can", {1.0, 1.47, 2.09, 2.56, 3.39, 4.1}},
        {"bell", {1.0, 2.0, 2.4, 3.0, 4.5, 5.95}},
        {"plate", {1.0, 1.62, 2.33, 2.98, 3.72, 4.93}},
        {"wood", {1.0, 2.7, 4.9}},
        {"glass", {1.0, 2.32, 4.25, 6.63}},
        {"hollow", {1.0, 1.5, 2.2, 3.1}},
    };
    auto it = kBodies.find(body);
    if (it == kBodies.end()) throw std::runtime_error("unknown body " + body);
    return it->second;
}

void modes(Buffer& b, double at, double base, const std::vector<double>& ratios, double decay, double gain, Rng& rng) {
    const long from = b.index(at);
    for (size_t k = 0; k < ratios.size(); ++k) {
        const double f = base * ratios[k] * rng.range(0.99, 1.01);
        // A mode this high would come close to half the sample rate or fold back as a wrong pitch.
        // Skipping it also skips two random draws, so the base frequency affects the numbers that
        // later layers get.
        if (f > b.rate * 0.45) continue;
        // Higher modes die sooner: the third (k = 2) rings half as long as the first.
        const double d = decay / (1 + 0.5 * double(k));
        const double a = gain / (1 + 0.6 * double(k)) * rng.range(0.6, 1.0);
        const double start = rng.uniform();
        const long n = long(d * 7 * b.rate);
        for (long i = 0; i < n; ++i) {
            const double t = double(i) / b.rate;
            b.add(from + i, std::sin(2 * kPi * (start + f * t)) * envelope(t, 0.0005, d) * a);
        }
    }
}

void click(Buffer& b, double at, double freq, double gain, Rng& rng) {
    NoiseShape n;
    // The noise band follows the click: freq 3600 passes roughly 1800 to 9000 Hz.
    n.length = 0.012, n.attack = 0.0003, n.decay = 0.002, n.lowPass = freq * 2.5, n.highPass = freq * 0.5, n.gain = gain;
    noiseBurst(b, at, n, rng);
    modes(b, at, freq, modeRatios("plate"), 0.008, gain * 0.5, rng);
}

void bell(Buffer& b, double at, double freq, double ring, double gain) {
    // Each row holds the frequency ratio, the level and the share of the ring time.
    static const double kPartials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {3.0, 0.3, 0.4}, {4.2, 0.2, 0.25}, {5.4, 0.1, 0.15}};
    const long from = b.index(at);
    for (const auto& p : kPartials) {
        const double f = freq * p[0];
        if (f > b.rate * 0.45) continue;
        const double d = ring * p[2];
        const long n = long(d * 6 * b.rate);
        for (long i = 0; i < n; ++i) {
            const double t = double(i) / b.rate;
            b.add(from + i, std::sin(2 * kPi * f * t) * envelope(t, 0.002, d) * p[1] * gain);
        }
    }
}

// Builds a pulse wave at the current pitch, dulls it with the tilt filter, adds breath noise and
// sends the sum through four parallel band-passes tuned to the vowel. The inhale comes before
// v.length and is not part of it, so the whole lasts v.gasp + v.length.
void voice(Buffer& b, double at, const VoiceShape& v, Rng& rng) {
    if (v.gasp > 0) {
        // An inhale: breathy noise through an open "ah".
        Buffer in(b.rate, v.gasp);
        Biquad f1(Biquad::Type::BandPass, b.rate, 900, 2), f2(Biquad::Type::BandPass, b.rate, 1800, 3);
        for (size_t i = 0; i < in.s.size(); ++i) {
            const double u = double(i) / double(in.s.size());
            const float x = float(rng.noise());
            in.s[i] = float((f1.process(x) + 0.6 * f2.process(x)) * std::sin(kPi * u) * 0.9);
        }
        b.mix(in, at, v.gain);
    }
    const double start = at + v.gasp;
    const int syllables = std::max(1, v.syllables);
    // The gaps are taken out of the length: 0.4 s with two syllables and a gap of 0.05 leaves
    // 0.175 s for each.
    const double each = (v.length - v.gap * (syllables - 1)) / syllables;
    for (int s = 0; s < syllables; ++s) {
        Biquad form[4];
        Biquad tilt;
        tilt.set(Biquad::Type::LowPass, b.rate, 600 + 3400 * v.effort, 0.6);
        const long from = b.index(start + s * (each + v.gap)), n = long(each * b.rate);
        // Later syllables of a grunt run a little lower.
        const double fall = std::pow(0.94, s);
        double phase = 0, jitterNow = 0;
        for (long i = 0; i < n; ++i) {
            const double u = double(i) / double(n), t = double(i) / b.rate;
            double f0 = u < 0.25 ? lerp(v.f0, v.f0Peak, u / 0.25) : lerp(v.f0Peak, v.f0End, (u - 0.25) / 0.75);
            f0 *= fall * (1 + jitterNow);
            bool fry = v.creak > 0 && u > 1 - v.creak;
            if (fry) f0 = std::min(f0, 45.0 + 10 * std::sin(t * 37));
            if (i % 32 == 0) {
                // Spreads the vowels evenly over the syllable: with three of them, u = 0.25 gives
                // 0.5, halfway between the first and the second. The index is capped so the last
                // vowel blends with itself.
                const double at2 = u * double(v.vowels.size() - 1);
                const size_t k = std::min(size_t(at2), v.vowels.size() - 1);
                const Formants a = vowelNamed(v.vowels[k]);
                const Formants c = vowelNamed(v.vowels[std::min(k + 1, v.vowels.size() - 1)]);
                const double w = at2 - double(k);
                const double fs = v.formantScale;
                form[0].set(Biquad::Type::BandPass, b.rate, lerp(a.f1, c.f1, w) * fs, 6);
                form[1].set(Biquad::Type::BandPass, b.rate, lerp(a.f2, c.f2, w) * fs, 10);
                form[2].set(Biquad::Type::BandPass, b.rate, lerp(a.f3, c.f3, w) * fs, 16);
                form[3].set(Biquad::Type::BandPass, b.rate, lerp(a.f4, c.f4, w) * fs, 20);
            }
            const double before = phase;
            phase += f0 / b.rate;
            // A new pitch error is drawn once per pulse, when the phase passes a whole cycle;
            // drawing it for each sample would sound like noise instead of roughness.
            if (std::floor(phase) != std::floor(before)) jitterNow = v.jitter * rng.noise();
            const double p = phase - std::floor(phase);
            // Rosenberg-like pulse: a smooth opening, a sharp closure.
            double g = p < 0.6 ? 0.5 * (1 - std::cos(kPi * p / 0.6)) : std::cos(kPi * (p - 0.6) / 0.8);
            g = g - 0.45;
            double src = tilt.process(float(g)) * (1.5 + v.effort) + v.breath * rng.noise();
            if (fry) src *= 0.8;
            const double out = form[0].process(float(src)) + 0.7 * form[1].process(float(src)) +
                               0.35 * form[2].process(float(src)) + 0.2 * form[3].process(float(src));
            // Fades in over 30 ms and out over the last 120 ms, so a syllable shorter than 150 ms
            // does not reach full level.
            double e = std::min(1.0, t / 0.03) * std::min(1.0, (double(n - i) / b.rate) / 0.12);
            // The flutter swings the level between 0.1 and 1.
            if (v.tremolo > 0) e *= 0.55 + 0.45 * std::sin(2 * kPi * v.tremolo * t);
            b.add(from + i, out * e * v.gain * 2.0);
        }
    }
}

}  // namespace soundgen
