#pragma once

#include <string>
#include <vector>

#include "Dsp.h"

namespace soundgen {

// The building blocks the recipes are made of. Each adds into a buffer at a
// time (seconds), scaled by `gain`.

enum class Wave { Sine, Triangle, Saw, Square };
Wave waveNamed(const std::string& name);

// Filtered white noise with an attack/decay envelope, cut after `length`.
struct NoiseShape {
    double length = 0.2, attack = 0.001, decay = 0.05;
    double lowPass = 8000, highPass = 40;
    double gain = 1;
};
void noiseBurst(Buffer& b, double at, const NoiseShape& shape, Rng& rng);

// Band-pass noise whose centre glides from f0 to f1 (a whoosh); the level
// rises to its peak at `peakAt` (0..1 of the length) and falls away.
void sweptNoise(Buffer& b, double at, double length, double f0, double f1, double q, double peakAt, double gain,
                Rng& rng);

// An oscillator gliding exponentially from f0 to f1, with vibrato.
struct ToneShape {
    double length = 0.2, f0 = 440, f1 = 440;
    double attack = 0.005, decay = 1e9, release = 0.02;
    Wave wave = Wave::Sine;
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    double lowPass = 0;                      // 0: none
    double gain = 1;
};
void tone(Buffer& b, double at, const ToneShape& shape);

// A drum-like thump: a sine falling from f0 to f1.
void thump(Buffer& b, double at, double f0, double f1, double decay, double gain);

// Struck resonances: decaying sines at base × ratios (each a little detuned).
void modes(Buffer& b, double at, double base, const std::vector<double>& ratios, double decay, double gain, Rng& rng);
const std::vector<double>& modeRatios(const std::string& body);  // "can", "bell", "plate", "wood", "glass", "hollow"

// A short mechanical click centred on `freq`.
void click(Buffer& b, double at, double freq, double gain, Rng& rng);

// A bell-like note (additive partials).
void bell(Buffer& b, double at, double freq, double ring, double gain);

// A male voice: a glottal pulse train through vowel formants.
struct VoiceShape {
    double length = 0.4;
    double f0 = 120, f0Peak = 130, f0End = 90;  // pitch contour in Hz
    std::vector<std::string> vowels = {"uh"};  // glided through over each syllable
    int syllables = 1;
    double gap = 0.05;        // between syllables
    double breath = 0.15;     // aspiration noise
    double effort = 0.5;      // 0 lax .. 1 pressed (brighter)
    double jitter = 0.02;     // pitch roughness
    double tremolo = 0;       // Hz of a choking flutter, 0 none
    double creak = 0;         // 0..1 of the end in vocal fry
    double formantScale = 1;  // voice size
    double gasp = 0;          // seconds of inhale before
    double gain = 1;
};
void voice(Buffer& b, double at, const VoiceShape& shape, Rng& rng);

}  // namespace soundgen
