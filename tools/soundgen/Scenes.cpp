// The long sounds: ambience loops, music and sirens.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Layers.h"
#include "Recipes.h"

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Steady noise has no whole period to fit the loop, so ambience renders it this much too long and
// hands the surplus to crossfadeTail.
constexpr double kWrap = 2.0;  // seconds rendered past a loop's end

// A frequency nudged to a whole number of cycles per loop, so a held tone
// ends exactly where it began.
double periodic(double freq, double loopSeconds) {
    // At 12 s, 164.8 Hz makes 1977.6 cycles, rounded to 1978, which gives 164.83 Hz. The shift
    // stays within half a cycle per loop, and the floor of one cycle keeps a very low tone from
    // rounding to 0 Hz. loopSeconds must be above zero.
    return std::max(1.0, std::round(freq * loopSeconds)) / loopSeconds;
}

// A steady tone over the whole loop (already periodic).
void drone(Buffer& b, double freq, double gain, double loopSeconds) {
    // The tone only meets itself at the seam if the buffer is exactly loopSeconds long, so
    // ambience draws drones into `held` and not into the longer `steady`.
    const double f = periodic(freq, loopSeconds);
    for (size_t i = 0; i < b.s.size(); ++i) b.s[i] += float(gain * std::sin(2 * kPi * f * double(i) / b.rate));
}

// Filtered noise, its level swaying `sway` deep at `swayHz`.
void bed(Buffer& b, double lowPass, double highPass, double gain, double swayHz, double sway, Rng& rng) {
    Biquad lp(Biquad::Type::LowPass, b.rate, lowPass, 0.707), hp(Biquad::Type::HighPass, b.rate, highPass, 0.707);
    // A random starting point in the sway, so that stacked beds don't swell together.
    const double offset = rng.uniform();
    for (size_t i = 0; i < b.s.size(); ++i) {
        const double t = double(i) / b.rate;
        // The level moves between 1 - sway and 1: a sway of 0.3 dips to 0.7, and 0 leaves the
        // noise constant.
        const double level = 1 - sway * (0.5 + 0.5 * std::sin(2 * kPi * (swayHz * t + offset)));
        b.s[i] += float(hp.process(lp.process(float(rng.noise()))) * level * gain);
    }
}

// A car passing at a distance: a swelling band of tyre noise and engine.
void car(Buffer& b, double at, double length, double gain, Rng& rng) {
    sweptNoise(b, at, length, rng.range(450, 600), rng.range(220, 300), 0.8, rng.range(0.4, 0.6), gain, rng);
    ToneShape engine;
    // The engine falls to 0.8 of its starting pitch, say 80 to 64 Hz, as the car goes by. Its
    // attack and release fill 95% of the length, so it has almost no level stretch.
    engine.length = length, engine.f0 = rng.range(70, 90), engine.f1 = engine.f0 * 0.8, engine.wave = Wave::Saw;
    engine.attack = length * 0.5, engine.release = length * 0.45, engine.lowPass = 300, engine.gain = gain * 0.25;
    tone(b, at, engine);
}

void chirp(Buffer& b, double at, double f0, double f1, double length, double gain) {
    ToneShape t;
    // The envelope scales with the length, so even a 0.03 s chirp has a soft start and end.
    t.length = length, t.f0 = f0, t.f1 = f1, t.attack = length * 0.2, t.release = length * 0.4, t.gain = gain;
    tone(b, at, t);
}

void birdPhrase(Buffer& b, double at, int species, double gain, Rng& rng) {
    // Each species sets its own spacing in seconds from `at`; a number other than 0, 1 or 2 gives
    // the chatter.
    switch (species) {
        case 0:  // rising tweets
            for (int k = 0, n = int(rng.range(3, 6)); k < n; ++k) chirp(b, at + k * 0.11, 3000, 4600, 0.07, gain);
            break;
        case 1:  // a trill
            for (int k = 0; k < 14; ++k) chirp(b, at + k * 0.04, 5200, 4800, 0.03, gain * 0.7);
            break;
        case 2:  // a two-note whistle
            chirp(b, at, 2300, 2250, 0.22, gain);
            chirp(b, at + 0.3, 1900, 1850, 0.3, gain);
            break;
        default:  // chatter
            for (int k = 0; k < 6; ++k) chirp(b, at + k * 0.07, rng.range(3500, 6000), rng.range(3000, 6500), 0.04, gain * 0.6);
    }
}

void gull(Buffer& b, double at, double gain) {
    for (int k = 0; k < 3; ++k) {
        ToneShape t;
        // The three cries start at 1500, 1420 and 1340 Hz and all fall to 950. At 0.28 s long and
        // 0.33 s apart they never overlap.
        t.length = 0.28, t.f0 = 1500 - 80 * k, t.f1 = 950, t.wave = Wave::Saw, t.lowPass = 2600;
        t.attack = 0.03, t.release = 0.12, t.vibratoHz = 14, t.vibratoDepth = 0.5, t.gain = gain;
        tone(b, at + k * 0.33, t);
    }
}

void hammer(Buffer& b, double at, int hits, double every, double gain, Rng& rng) {
    for (int k = 0; k < hits; ++k) {
        // The ring's pitch is drawn anew for each hit, so the blows don't sound like copies; the
        // thump under it stays the same.
        modes(b, at + k * every, rng.range(650, 750), modeRatios("plate"), 0.08, gain, rng);
        thump(b, at + k * every, 200, 90, 0.02, gain * 0.7);
    }
}

}  // namespace

// Builds a scene in three layers by how each one closes the loop: `held` has whole-cycle tones
// that need no repair, `steady` has noise that goes through crossfadeTail, and `events` has single
// sounds whose tails go through foldTail. A new sound must go into the layer that suits it. The
// scenes share one rng, so an added draw changes the random values after it.
Buffer ambience(const Args& a, int rate, Rng& rng) {
    const double loop = num(a, "length", 12);
    const std::string scene = text(a, "scene", "streets");
    // At the default 12 s these are 14, 18 and 12 s long. The extra 4 s in `events` leaves room
    // for sounds that start late and ring on.
    Buffer steady(rate, loop + kWrap), events(rate, loop + kWrap + 4), held(rate, loop);
    // Takes fractions of the loop and gives seconds: at(0.5, 0.7) falls between 6 and 8.4 s of a
    // 12 s loop, so placements scale with the length.
    auto at = [&](double from, double to) { return rng.range(from, to) * loop; };
    if (scene == "streets" || scene == "side") {
        const bool busy = scene == "streets";
        bed(steady, 350, 30, 1.0, 0.25, 0.3, rng);
        bed(steady, 1800, 300, busy ? 0.25 : 0.12, 0.5, 0.4, rng);
        const int cars = std::max(1, int(loop / (busy ? 5 : 12)));
        // Each car gets an equal slot and a random start inside it, so cars spread out and don't
        // bunch. Two cars in 12 s start at 0.6 to 3.6 s and 6.6 to 9.6 s.
        for (int k = 0; k < cars; ++k) car(events, loop * (k + rng.range(0.1, 0.6)) / cars, rng.range(2.5, 4), 0.5, rng);
        if (busy) {
            ToneShape horn;
            horn.length = 0.35, horn.wave = Wave::Square, horn.lowPass = 1400, horn.gain = 0.06, horn.attack = 0.01;
            // Drawn once, outside the loop, so both horn notes sound together.
            const double t = at(0.5, 0.7);
            for (double f : {392.0, 494.0}) horn.f0 = horn.f1 = f, tone(events, t, horn);
        }
        for (int k = 0, n = int(loop / (busy ? 2 : 4)); k < n; ++k) {
            VoiceShape v;
            v.length = rng.range(0.15, 0.3), v.f0 = rng.range(100, 190), v.f0Peak = v.f0 * 1.1, v.f0End = v.f0 * 0.9;
            const char* vowels[] = {"a", "e", "o", "uh", "i"};
            v.vowels = {vowels[rng.next() % 5], vowels[rng.next() % 5]};
            v.gain = 0.06, v.breath = 0.3, v.effort = 0.2;
            voice(events, at(0.05, 0.85), v, rng);
        }
    } else if (scene == "alley") {
        bed(steady, 700, 250, 0.8, 1.0 / 6, 0.6, rng);
        bed(steady, 200, 25, 0.9, 0.25, 0.2, rng);
        for (int k = 0, n = int(loop * 0.7); k < n; ++k) {
            // The chirp and the glassy ring share this start time and are heard as one drip.
            const double t = at(0.02, 0.9);
            chirp(events, t, 1400, 2600, 0.05, 0.25);
            modes(events, t, 1900, modeRatios("glass"), 0.02, 0.05, rng);
        }
        modes(events, at(0.3, 0.6), 420, modeRatios("can"), 0.15, 0.12, rng);
    } else if (scene == "birds") {
        bed(steady, 6000, 1500, 0.2, 0.3, 0.5, rng);
        bed(steady, 500, 60, 0.35, 1.0 / 6, 0.5, rng);
        // About one phrase per second of loop, each starting in the first half of its slot. Under
        // one second there are no phrases, and the division by `phrases` is never reached.
        const int phrases = int(loop);
        for (int k = 0; k < phrases; ++k)
            birdPhrase(events, loop * (k + rng.range(0.0, 0.5)) / phrases, int(rng.next() % 4), 0.22, rng);
    } else if (scene == "water") {
        // Deep sways at 0.25 Hz make four-second swells; this bed sinks to 0.3 of its level and
        // the next to 0.2.
        bed(steady, 450, 30, 1.0, 0.25, 0.7, rng);
        bed(steady, 5000, 1500, 0.22, 0.25, 0.8, rng);
        for (int k = 0, n = int(loop * 0.7); k < n; ++k)
            noiseBurst(events, at(0.0, 0.95), {0.3, 0.01, 0.08, 1200, 200, rng.range(0.2, 0.4)}, rng);
        gull(events, at(0.1, 0.3), 0.08);
        gull(events, at(0.6, 0.8), 0.06);
    } else if (scene == "construction") {
        bed(steady, 250, 30, 0.8, 0.2, 0.3, rng);
        bed(steady, 1500, 300, 0.15, 0.5, 0.4, rng);
        hammer(events, at(0.02, 0.1), 5, 0.45, 0.35, rng);
        hammer(events, at(0.55, 0.6), 4, 0.5, 0.3, rng);
        // A drill in short bursts.
        for (int k = 0; k < 3; ++k) {
            ToneShape drill;
            drill.length = 0.9, drill.f0 = 105, drill.f1 = 115, drill.wave = Wave::Square, drill.lowPass = 1800;
            drill.attack = 0.05, drill.release = 0.1, drill.gain = 0.08;
            tone(events, loop * 0.3 + k * 1.2, drill);
        }
        // The start scales with the loop but the 0.8 s spacing doesn't. At 12 s the beeps run from
        // 9 to 11.8 s; in an 8 s loop the fourth starts at 8.4 s, in the tail.
        for (int k = 0; k < 4; ++k) {  // a reversing truck far off
            ToneShape beeper;
            beeper.length = 0.4, beeper.f0 = beeper.f1 = 1050, beeper.wave = Wave::Square, beeper.lowPass = 2000;
            beeper.gain = 0.03;
            tone(events, loop * 0.75 + k * 0.8, beeper);
        }
    } else if (scene == "factory") {
        drone(held, 50, 0.18, loop);
        drone(held, 100, 0.12, loop);
        drone(held, 150, 0.05, loop);
        bed(steady, 600, 40, 0.5, 0.25, 0.2, rng);
        // A buffer of its own, because the pulsing below multiplies every sample and would
        // otherwise chop the bed already in `steady`. It pulses six times a second between 0.3 and
        // full level.
        Buffer rattle(rate, loop + kWrap);
        bed(rattle, 6000, 2000, 0.2, 0, 0, rng);
        for (size_t i = 0; i < rattle.s.size(); ++i)
            rattle.s[i] *= float(0.3 + 0.7 * std::fabs(std::sin(kPi * 6 * double(i) / rate)));
        steady.mix(rattle, 0);
        // The beat runs evenly over the seam only if the loop is a multiple of 1.5 s. At 12 s the
        // last strike is at 10.7 and the next, at 0.2 of the repeat, follows 1.5 s later; at 10 s
        // that gap would be 1 s. The bursts below need a multiple of 4 s in the same way.
        for (double t = 0.2; t < loop; t += 1.5) {
            modes(events, t, 230, modeRatios("plate"), 0.2, 0.35, rng);
            thump(events, t, 120, 55, 0.05, 0.4);
        }
        for (double t = 1.0; t < loop; t += 4) noiseBurst(events, t, {0.8, 0.05, 0.35, 9000, 2500, 0.25}, rng);
    } else if (scene == "city") {
        bed(steady, 300, 30, 0.7, 0.125, 0.3, rng);
        bed(steady, 2500, 400, 0.06, 0.25, 0.5, rng);
        const int cars = std::max(1, int(loop / 8));
        for (int k = 0; k < cars; ++k) car(events, loop * (k + rng.range(0.1, 0.5)) / cars, 4, 0.25, rng);
        // A soft minor-ninth chord under the city.
        for (double f : {110.0, 164.8, 220.0, 261.6, 329.6, 493.9}) drone(held, f, 0.025, loop);
    } else {
        throw std::runtime_error("unknown ambience scene " + scene);
    }
    // Both layers are closed separately before mixing, since each needs its own treatment and
    // `held` must not get either.
    crossfadeTail(steady, loop);
    foldTail(events, loop);
    held.mix(steady, 0);
    held.mix(events, 0);
    return held;
}

namespace {

// The instruments of music(). Each call adds its sound to the shared buffer at `t` seconds, so
// parts can be written in any time order. It holds references, so the buffer and rng must outlive
// it.
struct Band {
    Buffer& b;
    Rng& rng;

    void kick(double t, double g = 1) { thump(b, t, 120, 45, 0.12, g); }
    void snare(double t, double g = 0.5) {
        noiseBurst(b, t, {0.25, 0.001, 0.07, 7000, 900, g}, rng);
        thump(b, t, 220, 170, 0.03, g * 0.5);
    }
    void hat(double t, double g = 0.12) { noiseBurst(b, t, {0.06, 0.0005, 0.015, 12000, 7000, g}, rng); }
    void bass(double t, double f, double len, double g = 0.45) {
        ToneShape s;
        s.length = len, s.f0 = s.f1 = f, s.wave = Wave::Saw, s.lowPass = 380, s.attack = 0.008, s.release = 0.05;
        s.gain = g;
        tone(b, t, s);
    }
    void pad(double t, const std::vector<double>& chord, double len, double g = 0.07) {
        for (double f : chord)
            for (double detune : {0.997, 1.003}) {
                // Each note sounds twice, 0.3% below and above pitch: 220 Hz becomes 219.34 and
                // 220.66, which beat slowly against each other. A triad thus adds six tones, each
                // at gain `g`.
                ToneShape s;
                s.length = len, s.f0 = s.f1 = f * detune, s.wave = Wave::Saw, s.lowPass = 900;
                // Fades take 30% of the length but at most 0.8 s, so short chords still reach full
                // level.
                s.attack = std::min(0.8, len * 0.3), s.release = std::min(0.8, len * 0.3), s.gain = g;
                tone(b, t, s);
            }
    }
    void pluck(double t, double f, double g = 0.22) {
        ToneShape s;
        s.length = 0.7, s.f0 = s.f1 = f, s.wave = Wave::Triangle, s.attack = 0.003, s.decay = 0.22, s.gain = g;
        tone(b, t, s);
    }
};

// Equal temperament: 12 steps double the root, and negative steps go below it, so semis(55, -4) is
// about 43.65 Hz.
double semis(double root, int n) { return root * std::pow(2.0, n / 12.0); }

}  // namespace

Buffer music(const Args& a, int rate, Rng& rng) {
    const std::string style = text(a, "style", "dark");
    const double bpm = num(a, "bpm", 84), beat = 60 / bpm;
    const int bars = int(num(a, "bars", 8));
    // At 84 bpm a beat is 0.714 s, so 8 bars of four beats last 22.86 s. A cutscene takes its
    // length in seconds and ignores `bars`. bpm must not be zero.
    const double loop = style == "cutscene" ? num(a, "length", 30) : bars * 4 * beat;
    Buffer b(rate, loop + 6);
    Band band{b, rng};
    if (style == "dark") {
        // A minor, i - VI - iv - V, a plucked line over the second half.
        const double root = 110;
        // Semitones from the root, one row per bar, repeating every four bars. The first entry of
        // each row equals the bass note in the table below; change them together.
        const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {5, 8, 12}, {-5, -1, 2}};
        const int bassNotes[4] = {0, -4, 5, -5};
        for (int bar = 0; bar < bars; ++bar) {
            const double t0 = bar * 4 * beat;
            const int c = bar % 4;
            std::vector<double> chord;
            for (int n : chords[c]) chord.push_back(semis(root * 2, n));
            band.pad(t0, chord, 4 * beat);
            band.bass(t0, semis(root / 2, bassNotes[c]), 1.8 * beat);
            band.bass(t0 + 2 * beat, semis(root / 2, bassNotes[c]), 1.5 * beat, 0.35);
            band.kick(t0);
            band.kick(t0 + 2 * beat, 0.8);
            if (bar % 2) band.kick(t0 + 3.5 * beat, 0.5);
            band.snare(t0 + beat, 0.3);
            band.snare(t0 + 3 * beat, 0.35);
            for (int h = 0; h < 8; ++h) band.hat(t0 + h * beat / 2, h % 2 ? 0.06 : 0.1);
            // Integer halving: of 8 bars, 4 to 7 get the line. It cycles the chord's three notes
            // and lifts the last four by an octave, so {0, 3, 7} plays 0, 3, 7, 0, 15, 19, 12, 15.
            if (bar >= bars / 2)
                for (int k = 0; k < 8; ++k) band.pluck(t0 + k * beat / 2, semis(root * 4, chords[c][k % 3] + (k > 3 ? 12 : 0)));
        }
    } else if (style == "tension") {
        // D minor: a running sixteenth bass, four on the floor, off-beat stabs.
        const double root = 73.42;
        const int chords[4][3] = {{0, 3, 7}, {-2, 2, 5}, {5, 8, 12}, {7, 11, 14}};
        const int bassNotes[4] = {0, -2, 5, 7};
        for (int bar = 0; bar < bars; ++bar) {
            const double t0 = bar * 4 * beat;
            const int c = bar % 4;
            // The third sixteenth of each beat jumps up an octave and the first is accented. Notes
            // last 80% of their step, which keeps the run detached.
            for (int s = 0; s < 16; ++s)
                band.bass(t0 + s * beat / 4, semis(root, bassNotes[c] + (s % 4 == 2 ? 12 : 0)), beat / 4 * 0.8,
                          s % 4 == 0 ? 0.45 : 0.3);
            for (int k = 0; k < 4; ++k) band.kick(t0 + k * beat, 0.8);
            band.snare(t0 + beat, 0.35);
            band.snare(t0 + 3 * beat, 0.4);
            for (int h = 0; h < 16; ++h) band.hat(t0 + h * beat / 4, h % 2 ? 0.04 : 0.08);
            for (int k = 0; k < 4; ++k)
                for (int n : chords[c]) band.pluck(t0 + (k + 0.5) * beat, semis(root * 4, n), 0.1);
            std::vector<double> chord;
            for (int n : chords[c]) chord.push_back(semis(root * 2, n));
            band.pad(t0, chord, 4 * beat, 0.05);
        }
    } else if (style == "cutscene") {
        // A slow, dark bed under a story scene: held chords and a low pulse.
        const double root = num(a, "root", 98);
        const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}};
        const double chordLen = 8 * beat;
        // Chords last 8 beats, 5.71 s at 84 bpm, until the length is filled. At 30 s the sixth
        // starts at 28.57 s and is cut short.
        for (int c = 0; c * chordLen < loop; ++c) {
            std::vector<double> chord;
            for (int n : chords[c % 4]) chord.push_back(semis(root * 2, n));
            band.pad(c * chordLen, chord, chordLen + 0.5, 0.08);
            // A pulse on every second beat; none starts in the last second, where the cut would
            // clip it.
            for (int k = 0; k < 8 && c * chordLen + k * beat < loop - 1; k += 2)
                band.bass(c * chordLen + k * beat, semis(root / 2, chords[c % 4][0]), beat * 1.5, 0.35);
        }
        // This style isn't folded into a loop: whatever runs past the length is cut, and the room
        // is added after the cut.
        b.s.resize(size_t(loop * rate));
        addRoom(b, 1.4, 0.4, 0.25);
        return b;
    } else {
        throw std::runtime_error("unknown music style " + style);
    }
    foldTail(b, loop);
    return b;
}

Buffer siren(const Args& a, int rate, Rng& rng) {
    const double length = num(a, "length", 8);
    Buffer b(rate, length);
    const long n = long(b.s.size());
    for (int unit = 0; unit < 2; ++unit) {
        // Made anew for each unit, since the filter carries state from sample to sample.
        Biquad lp(Biquad::Type::LowPass, rate, 3200, 0.707);
        // The second unit runs 6% higher and each starts at its own point in the sweep, so the two
        // are heard apart.
        const double offset = rng.range(0.2, 1.2), detune = unit ? 1.06 : 1.0;
        double phase = 0;
        for (long i = 0; i < n; ++i) {
            const double t = double(i) / rate, u = double(i) / double(n);
            // A wail, with a burst of yelp in the middle third.
            const bool yelp = u > 0.4 && u < 0.6;
            // The yelp sweeps ten times faster. In an 8 s siren it lasts from 3.2 to 4.8 s, which
            // is five sweeps.
            const double period = yelp ? 0.32 : 3.2;
            const double sweep = 0.5 - 0.5 * std::cos(2 * kPi * (t + offset) / period);
            const double f = (650 + 650 * sweep) * detune;
            // Phase is summed in cycles because the pitch changes at every sample. Computing it
            // from f * t would make it jump, most of all where the yelp starts and ends.
            phase += f / rate;
            // tanh flattens the sine's peaks into a harsher, horn-like wave; the low-pass then
            // softens the added overtones.
            const double x = std::tanh(2.5 * std::sin(2 * kPi * phase));
            // Passing by: it comes closer and goes away.
            const double near = std::pow(std::sin(kPi * u), 1.5);
            // `near` rises from 0 to 1 at the midpoint and falls again, about 0.59 a quarter of
            // the way in. `u` stays below 1, so the sine under the fractional power is never
            // negative.
            b.s[size_t(i)] += float(lp.process(float(x)) * near * 0.5);
        }
    }
    addRoom(b, 2.0, 0.4, 0.3);
    return b;
}

}  // namespace soundgen
