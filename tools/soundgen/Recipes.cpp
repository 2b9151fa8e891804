/*
 * Turns a recipe name and its JSON arguments into a finished mono buffer. render() looks the name
 * up in one table and calls the recipe, which reads its arguments with defaults, sizes a buffer
 * for the whole sound, adds layers at their times and in many cases finishes with a room. The mix
 * recipe calls render() again for its parts, so recipes can be nested. All of them are handed the
 * caller's random generator, so an extra draw in one place changes the random details of what is
 * rendered after it.
 */
#include "Recipes.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Layers.h"

namespace soundgen {

// A missing key and a value of the wrong type both give the fallback, without a message. A number
// written as a string, such as "2", is therefore ignored.
double num(const Args& args, const char* key, double fallback) {
    auto it = args.find(key);
    return it != args.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string text(const Args& args, const char* key, const std::string& fallback) {
    auto it = args.find(key);
    return it != args.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A single number counts as a list of one, so "notes": 880 and "notes": [880] mean the same.
// Unlike num(), a value of another type is not replaced by the fallback but converted as a list,
// and an empty list stays empty.
std::vector<double> nums(const Args& args, const char* key, std::vector<double> fallback) {
    auto it = args.find(key);
    if (it == args.end()) return fallback;
    if (it->is_number()) return {it->get<double>()};
    return it->get<std::vector<double>>();
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// The filter starts at rest and runs over the whole buffer, so this affects what has been mixed so
// far and nothing added later.
void lowPassAll(Buffer& b, double freq) {
    Biquad lp(Biquad::Type::LowPass, b.rate, freq, 0.707);
    for (float& x : b.s) x = lp.process(x);
}

// A quieter, duller copy `delay` seconds later: the slap of a far wall.
void echo(Buffer& b, double delay, double gain, double lowPass) {
    // The copy is taken before anything is mixed back, which gives one repeat and no feedback. The
    // part of it that runs past the end of b is lost, so b needs spare time of at least the delay.
    Buffer e = b;
    lowPassAll(e, lowPass);
    b.mix(e, delay, gain);
}

// Cloth and body movement: band-limited noise under a wandering level.
void rustle(Buffer& b, double at, double length, double gain, Rng& rng) {
    Biquad bp(Biquad::Type::BandPass, b.rate, 1800, 0.6);
    const long from = b.index(at), n = long(length * b.rate);
    double level = 0, target = 0;
    for (long i = 0; i < n; ++i) {
        // Squaring keeps most targets low, with a few strong moments. A new one comes each 200
        // samples, about 4.5 ms at 44100 Hz.
        if (i % 200 == 0) target = std::pow(rng.uniform(), 2);
        // The level closes 0.4 % of the distance per sample, so it drifts towards the target over
        // some 250 samples and does not step, which would click.
        level += (target - level) * 0.004;
        const double u = double(i) / double(n);
        b.add(from + i, bp.process(float(rng.noise())) * level * std::sin(kPi * u) * gain * 2);
    }
}

// The shots are laid down first, then the far echo, the room and the distance filter are run over
// all of them, and the bolt is added last. Moving a step changes which sounds the later effects
// reach.
Buffer rifle(const Args& a, int rate, Rng& rng) {
    const double boom = num(a, "boom", 70), crack = num(a, "crack", 0.8), tail = num(a, "tail", 0.8);
    const double room = num(a, "room", 1), bright = num(a, "bright", 1), distance = num(a, "distance", 0);
    const bool quiet = num(a, "suppressed", 0) > 0;
    const int burst = int(num(a, "burst", 1));
    const double interval = num(a, "interval", 0.1), bolt = num(a, "bolt", 0), pitch = num(a, "pitch", 1);
    // Adds up the time each part needs: a burst of 3 with the other defaults takes 0.4 + 0.8 + 0.2
    // + 0.3 = 1.7 s. A bolt adds its start time and 0.8 s for the sounds that follow it.
    Buffer b(rate, 0.4 + tail + (burst - 1) * interval + (bolt > 0 ? bolt + 0.8 : 0) + 0.3 * room);
    for (int k = 0; k < burst; ++k) {
        // The first shot starts exactly at 0 and at full level; later ones shift by up to 4 ms and
        // lose up to 15 %, so a burst does not sound like one sample repeated.
        const double t = k * interval + (k ? rng.range(-0.004, 0.004) : 0);
        const double g = k ? rng.range(0.85, 1.0) : 1.0;
        if (crack > 0 && !quiet) {
            // The supersonic crack: a sharp N-wave, then its fizz.
            const long m = std::max(4L, long(0.0004 * rate));
            // A straight fall from +crack to almost -crack within 0.4 ms, which is 17 samples at
            // 44100 Hz. The minimum of 4 keeps the shape at low rates.
            for (long i = 0; i < m; ++i) b.add(b.index(t) + i, crack * g * (1 - 2.0 * double(i) / double(m)));
            // The braces fill NoiseShape in the order of its fields: length, attack, decay,
            // low-pass, high-pass, gain. Changing that order in the struct would silently alter
            // this and the other calls written this way.
            noiseBurst(b, t, {0.01, 0.0002, 0.0015, 12000, 2500, crack * 0.8 * g}, rng);
        }
        noiseBurst(b, t + 0.0005, {0.3, 0.0005, (quiet ? 0.012 : 0.028) / pitch, 5200 * bright * (quiet ? 0.3 : 1), 120,
                                   (quiet ? 0.6 : 1.0) * g},
                   rng);
        thump(b, t, boom * 2.2 * pitch, boom * pitch, (0.05 + 0.03 * room) / pitch, (quiet ? 0.5 : 0.95) * g);
        noiseBurst(b, t + 0.01, {tail, 0.01, tail * 0.3, 900 * bright, 60, (quiet ? 0.05 : 0.22) * g}, rng);
        if (quiet) {
            click(b, t + 0.002, 3600, 0.6 * g, rng);
            click(b, t + 0.045, 2300, 0.35 * g, rng);
        }
    }
    // The echo comes before the room, so the repeat gets its own reverb. A suppressed shot has no
    // far echo and a fainter room.
    if (!quiet) echo(b, 0.12 + 0.15 * room, 0.28, 1500);
    addRoom(b, 0.6 + 0.8 * room, 0.4, quiet ? 0.1 : 0.25);
    if (distance > 0) {
        // The further away, the duller: distance 0.5 cuts at 3600 Hz and distance 1 at 600 Hz.
        lowPassAll(b, 600 + 6000 * (1 - distance));
        echo(b, 0.35, 0.4 * distance, 900);
    }
    // Added after the room and distance effects, so the bolt stays dry and close even when the
    // shot is far away. Its times count from the start of the buffer, not from the last shot.
    if (bolt > 0) {
        click(b, bolt, 2600, 0.45, rng);
        sweptNoise(b, bolt + 0.05, 0.13, 1500, 3500, 2, 0.3, 0.3, rng);
        click(b, bolt + 0.18, 3200, 0.55, rng);
        modes(b, bolt + 0.3, 4300, modeRatios("can"), 0.04, 0.12, rng);
        modes(b, bolt + 0.42, 4300, modeRatios("can"), 0.03, 0.06, rng);
        sweptNoise(b, bolt + 0.36, 0.11, 3500, 1500, 2, 0.5, 0.3, rng);
        click(b, bolt + 0.48, 2400, 0.6, rng);
        click(b, bolt + 0.57, 1800, 0.45, rng);
    }
    return b;
}

Buffer impact(const Args& a, int rate, Rng& rng) {
    const double th = num(a, "thump", 90);
    Buffer b(rate, num(a, "length", 0.35));
    thump(b, 0, th * 1.8, th, num(a, "weight", 0.05), 1.0);
    noiseBurst(b, 0, {0.06, 0.0005, 0.012, 5000, 700, num(a, "slap", 0.6)}, rng);
    // Optional layers are off at 0, and a layer that is off draws no random numbers. Switching one
    // on therefore also changes the random details of the layers below it.
    if (double s = num(a, "squish", 0); s > 0) noiseBurst(b, 0.003, {0.25, 0.005, 0.06, 900, 100, s}, rng);
    if (double c = num(a, "crack", 0); c > 0) {
        click(b, 0.001, 2800, c, rng);
        noiseBurst(b, 0, {0.03, 0.0002, 0.004, 9000, 2000, c * 0.6}, rng);
    }
    if (double c = num(a, "cloth", 0); c > 0) rustle(b, 0, 0.18, c, rng);
    if (double w = num(a, "wood", 0); w > 0) modes(b, 0, num(a, "woodHz", 180), modeRatios("wood"), 0.06, w, rng);
    addRoom(b, 0.4, 0.5, num(a, "room", 0.12));
    return b;
}

Buffer metal(const Args& a, int rate, Rng& rng) {
    const double base = num(a, "base", 900), decay = num(a, "decay", 0.25), shrink = num(a, "shrink", 0.65);
    const auto& ratios = modeRatios(text(a, "body", "can"));
    const int hits = int(num(a, "hits", 1));
    const double rattle = num(a, "rattle", 0), thud = num(a, "thud", 0);
    double t = 0, gap = num(a, "spacing", 0.22), level = 1;
    // gap / (1 - shrink) is the sum of an endless series of shrinking gaps, so the bounces fit
    // whatever their number: 0.22 / 0.35 is about 0.63 s. The cap at 0.95 keeps the divisor above
    // zero.
    Buffer b(rate, 0.2 + gap / (1 - std::min(shrink, 0.95)) + decay * 6 + rattle);
    for (int h = 0; h < hits; ++h) {
        // Softer hits ring shorter as well as quieter: at level 0.36 the decay is 0.6 of the full
        // one.
        modes(b, t, base * rng.range(0.97, 1.03), ratios, decay * std::sqrt(level), level, rng);
        click(b, t, std::min(base * 3, 9000.0), 0.3 * level, rng);
        if (thud > 0) thump(b, t, 180, 90, 0.03, thud * level);
        t += gap;
        gap *= shrink;
        level *= num(a, "bounce", 0.6);
    }
    // The rattle goes on from where the bounces ended, since t and level keep their last values.
    // Its grains come 15 to 50 ms apart and fade to nothing; with rattle 0 the loop does not run,
    // so the division below is not reached.
    for (double r = 0; r < rattle; r += rng.range(0.015, 0.05)) {
        const double fade = 1 - r / rattle;
        modes(b, t + r, base * rng.range(1.4, 2.6), ratios, 0.012, 0.2 * level * fade, rng);
    }
    addRoom(b, 0.5, 0.4, num(a, "room", 0.15));
    return b;
}

Buffer glass(const Args& a, int rate, Rng& rng) {
    const double length = num(a, "length", 1.2);
    const int shards = int(num(a, "shards", 30));
    Buffer b(rate, length + 0.5);
    noiseBurst(b, 0, {0.06, 0.0002, 0.008, 12000, 1500, num(a, "crack", 1)}, rng);
    thump(b, 0, 220, 80, 0.04, num(a, "thud", 0.4));
    for (int k = 0; k < shards; ++k) {
        // Gives exponentially spread times: many shards at once, then fewer and fewer, on average
        // 0.22 of the length (0.26 s for 1.2). uniform() stays below 1, so the logarithm does not
        // see 0. Stragglers are held at 85 % of the length to leave them time to ring.
        const double t = std::min(-std::log(1 - rng.uniform()) * length * 0.22, length * 0.85);
        const double f = rng.range(num(a, "low", 2500), num(a, "high", 8000));
        // Late shards are quieter: at the latest moment, 0.85 of the length, about 0.4 of the
        // level remains.
        const double fade = 1 - 0.7 * t / length;
        modes(b, t, f, modeRatios("glass"), rng.range(0.03, 0.14), rng.range(0.05, 0.22) * fade, rng);
        if (rng.uniform() < 0.3) click(b, t, f * 0.5, 0.15 * fade, rng);
    }
    addRoom(b, 0.7, 0.3, 0.15);
    return b;
}

Buffer ricochet(const Args& a, int rate, Rng& rng) {
    Buffer b(rate, 0.8);
    click(b, 0, 3000, 0.8, rng);
    noiseBurst(b, 0, {0.03, 0.0002, 0.004, 10000, 2500, 0.7}, rng);
    const double f0 = num(a, "f0", 3400), f1 = num(a, "f1", 1100);
    ToneShape whine;
    whine.length = 0.6, whine.f0 = f0, whine.f1 = f1, whine.attack = 0.01, whine.decay = 0.25;
    whine.vibratoHz = 28, whine.vibratoDepth = 0.35, whine.gain = 0.45;
    tone(b, 0.01, whine);
    // Reuses the same shape for a faint second whine a little more than a fifth higher. The fields
    // are changed in place, so this has to follow the first tone().
    whine.f0 *= 1.51, whine.f1 *= 1.51, whine.gain = 0.12;
    tone(b, 0.01, whine);
    // Noise follows the same glide as the whine, which gives the tone some air.
    sweptNoise(b, 0.0, 0.55, f0, f1, 6, 0.1, 0.3, rng);
    addRoom(b, 1.0, 0.3, 0.2);
    return b;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

Buffer voiceRecipe(const Args& a, int rate, Rng& rng) {
    VoiceShape v;
    v.length = num(a, "length", 0.4);
    const auto f = nums(a, "f0", {120, 130, 90});
    // One number gives a flat pitch, two give a rise that is then held, and three give start, peak
    // and end: {120, 130} ends at 130. An empty list throws at at(0).
    v.f0 = f.at(0), v.f0Peak = f.size() > 1 ? f[1] : f[0], v.f0End = f.size() > 2 ? f[2] : v.f0Peak;
    v.vowels = words(text(a, "vowels", "uh"));
    v.syllables = int(num(a, "syllables", 1));
    v.gap = num(a, "gap", 0.05);
    v.breath = num(a, "breath", 0.15);
    v.effort = num(a, "effort", 0.5);
    v.jitter = num(a, "jitter", 0.02);
    v.tremolo = num(a, "tremolo", 0);
    v.creak = num(a, "creak", 0);
    v.formantScale = num(a, "size", 1);
    v.gasp = num(a, "gasp", 0);
    // The extra 0.3 s lets the room ring out after the last syllable.
    Buffer b(rate, v.gasp + v.length + 0.3);
    voice(b, 0, v, rng);
    addRoom(b, 0.4, 0.5, num(a, "room", 0.1));
    return b;
}

Buffer whoosh(const Args& a, int rate, Rng& rng) {
    const double length = num(a, "length", 0.35);
    Buffer w(rate, length + 0.2);
    sweptNoise(w, 0, length, num(a, "f0", 300), num(a, "f1", 2500), num(a, "q", 1.5), num(a, "peak", 0.6), 1, rng);
    // The absolute value makes one dip per half wave, so with kPi in place of 2 * kPi a flutter of
    // 10 gives 10 dips per second. The level moves between 0.35 and 1. This runs before the crack
    // is added, which keeps the crack whole.
    if (double flutter = num(a, "flutter", 0); flutter > 0)
        for (size_t i = 0; i < w.s.size(); ++i) w.s[i] *= float(0.35 + 0.65 * std::fabs(std::sin(kPi * flutter * double(i) / rate)));
    if (double c = num(a, "crack", 0); c > 0) {
        click(w, length * 0.95, 3500, c, rng);
        noiseBurst(w, length * 0.95, {0.04, 0.0002, 0.005, 11000, 1800, c}, rng);
    }
    return w;
}

// Mechanical foley: clicks, slides, casing tinks and rustles at given times.
Buffer mechanism(const Args& a, int rate, Rng& rng) {
    // The length is fixed here and not derived from the events, so whatever is placed beyond it is
    // dropped.
    Buffer b(rate, num(a, "length", 0.8));
    // Each click is a list of time, frequency and gain.
    if (auto it = a.find("clicks"); it != a.end())
        for (const auto& c : *it) click(b, c.at(0).get<double>(), c.at(1).get<double>(), c.at(2).get<double>(), rng);
    // Each slide is a list of start, length, first and last frequency; its sharpness, peak
    // position and level are fixed.
    if (auto it = a.find("slides"); it != a.end())
        for (const auto& s : *it)
            sweptNoise(b, s.at(0).get<double>(), s.at(1).get<double>(), s.at(2).get<double>(), s.at(3).get<double>(), 2,
                       0.4, 0.3, rng);
    // Each tink is a list of time and frequency. It becomes three hits with shrinking gaps (0.11
    // s, then 0.07 s), each half as loud as the last or less, like a small casing that bounces.
    if (auto it = a.find("tinks"); it != a.end())
        for (const auto& s : *it) {
            const double t = s.at(0).get<double>(), f = s.at(1).get<double>();
            modes(b, t, f, modeRatios("can"), 0.05, 0.2, rng);
            modes(b, t + 0.11, f * 1.02, modeRatios("can"), 0.03, 0.1, rng);
            modes(b, t + 0.18, f * 0.99, modeRatios("can"), 0.02, 0.05, rng);
        }
    // Each rustle is a list of start, length and gain.
    if (auto it = a.find("rustles"); it != a.end())
        for (const auto& s : *it) rustle(b, s.at(0).get<double>(), s.at(1).get<double>(), s.at(2).get<double>(), rng);
    // Each thud is a list of time and gain; its pitch and decay are fixed.
    if (auto it = a.find("thuds"); it != a.end())
        for (const auto& s : *it) thump(b, s.at(0).get<double>(), 160, 70, 0.04, s.at(1).get<double>());
    addRoom(b, 0.4, 0.5, num(a, "room", 0.1));
    return b;
}

Buffer steps(const Args& a, int rate, Rng& rng) {
    const int count = int(num(a, "count", 1));
    const double interval = num(a, "interval", 0.45), slow = num(a, "slow", 1), weight = num(a, "weight", 1);
    const std::string surface = text(a, "surface", "concrete");
    Buffer b(rate, 0.4 * slow + interval * count + 0.3);
    for (int k = 0; k < count; ++k) {
        // Steps are up to 10 ms early or late, so a walk does not tick like a clock.
        const double t = k * interval + rng.range(-0.01, 0.01);
        const double g = rng.range(0.8, 1.0);
        // slow divides the frequencies and multiplies the times, as if a recording ran at a lower
        // speed: slow 2 turns a 120 to 50 Hz thump into 60 to 25 Hz and doubles its decay.
        thump(b, t, 120 * weight / slow, 50 / slow, 0.025 * slow, 0.8 * weight * g);
        noiseBurst(b, t, {0.1 * slow, 0.001, 0.018 * slow, 3500 / slow, 150, 0.45 * g}, rng);
        // A second, lighter contact 50 ms after the first (more when slowed) makes it a footstep
        // and not a single knock.
        noiseBurst(b, t + 0.05 * slow, {0.06 * slow, 0.001, 0.012 * slow, 4500 / slow, 300, 0.25 * g}, rng);
        // The surface only adds ringing on top of the thump and the noise. A name not tested here
        // gives the plain step without an error, unlike an unknown door kind.
        if (surface == "metal") modes(b, t, 620 / slow, modeRatios("plate"), 0.1 * slow, 0.3 * g, rng);
        if (surface == "vent") {
            modes(b, t, 170 / slow, modeRatios("hollow"), 0.22 * slow, 0.45 * g, rng);
            modes(b, t, 950 / slow, modeRatios("plate"), 0.05 * slow, 0.15 * g, rng);
        }
        if (surface == "wood") modes(b, t, 160 / slow, modeRatios("wood"), 0.07 * slow, 0.45 * g, rng);
    }
    addRoom(b, 0.5 * slow, 0.4, slow > 1 ? 0.35 : 0.12);
    return b;
}

Buffer door(const Args& a, int rate, Rng& rng) {
    const std::string kind = text(a, "kind", "creak");
    const double length = num(a, "length", 1.0);
    Buffer b(rate, length + 0.8);
    if (kind == "creak") {
        // Stick-slip: an irregular pulse train ringing the door's panels.
        Biquad r1(Biquad::Type::BandPass, rate, 650 * num(a, "pitch", 1), 14),
            r2(Biquad::Type::BandPass, rate, 1350 * num(a, "pitch", 1), 16),
            r3(Biquad::Type::BandPass, rate, 2900 * num(a, "pitch", 1), 18);
        const long n = long(length * rate);
        double phase = 0;
        for (long i = 0; i < n; ++i) {
            const double u = double(i) / double(n);
            const double rateHz = 35 + 70 * std::sin(kPi * u) + 15 * std::sin(u * 23);
            // The random factor makes the pulses irregular, while their mean rate stays near
            // rateHz.
            phase += rateHz / rate * rng.range(0.7, 1.3);
            float pulse = 0;
            // Subtracting 1 and not resetting to 0 keeps the remainder, so the rate does not
            // drift. The pulse height follows the same half sine as the rate, so the creak starts
            // and ends softly.
            if (phase >= 1) phase -= 1, pulse = float(rng.range(0.5, 1.0) * std::sin(kPi * u));
            // Between pulses the input is 0 and only the ringing of the three filters is heard, so
            // they have to be run on each sample and not just on pulses.
            b.add(i, (r1.process(pulse) + 0.7 * r2.process(pulse) + 0.4 * r3.process(pulse)) * 6);
        }
        click(b, 0, 1800, 0.25, rng);
    } else if (kind == "kick") {
        thump(b, 0, 160, 70, 0.08, 1);
        noiseBurst(b, 0, {0.12, 0.0003, 0.015, 6000, 400, 0.9}, rng);
        modes(b, 0, 140, modeRatios("wood"), 0.12, 0.6, rng);
        click(b, 0.12, 2200, 0.35, rng);
        thump(b, 0.35, 120, 60, 0.06, 0.6);  // it hits the wall
        noiseBurst(b, 0.35, {0.08, 0.0005, 0.015, 4000, 300, 0.4}, rng);
    } else if (kind == "slide") {
        // A powered door: a pneumatic hiss, a servo whine and the end stop.
        noiseBurst(b, 0, {length, 0.05, length * 0.45, 7000, 2500, 0.35}, rng);
        ToneShape servo;
        servo.length = length, servo.f0 = num(a, "f0", 95), servo.f1 = num(a, "f1", 140), servo.wave = Wave::Saw;
        servo.attack = 0.05, servo.release = 0.1, servo.lowPass = 900, servo.gain = 0.25;
        tone(b, 0, servo);
        noiseBurst(b, 0, {length, 0.1, length, 300, 40, 0.3}, rng);
        // The end stop sits exactly at the end of the travel, so it rings in the 0.8 s kept after
        // length. A stop of 0 leaves it out, for a door that is still moving when the sound ends.
        if (num(a, "stop", 1) > 0) {
            thump(b, length, 140, 60, 0.05, 0.7);
            modes(b, length, 320, modeRatios("plate"), 0.12, 0.3, rng);
        }
    } else if (kind == "clunk") {
        thump(b, 0, 140, 60, 0.06, 1);
        modes(b, 0, num(a, "base", 300), modeRatios("plate"), 0.15, 0.5, rng);
        click(b, 0, 2000, 0.4, rng);
    } else {
        throw std::runtime_error("unknown door kind " + kind);
    }
    addRoom(b, 0.6, 0.4, 0.15);
    return b;
}

// The generator has no name because nothing here is random; it is there to match the signature the
// recipe table needs.
Buffer beep(const Args& a, int rate, Rng&) {
    const auto notes = nums(a, "notes", {880});
    const double len = num(a, "note", 0.08), gap = num(a, "gap", 0.02);
    const int repeat = int(num(a, "repeat", 1));
    Buffer b(rate, (len + gap) * double(notes.size()) * repeat + 0.3);
    ToneShape t;
    t.length = len, t.wave = waveNamed(text(a, "wave", "sine")), t.attack = num(a, "attack", 0.003);
    // Short notes get a shorter release, at most a third of their length: a note of 0.03 s fades
    // over 0.01 s, so part of it still sounds at full level.
    t.decay = num(a, "decay", 1e9), t.release = std::min(0.02, len / 3), t.lowPass = num(a, "lowpass", 0);
    double at = 0;
    for (int r = 0; r < repeat; ++r)
        for (double f : notes) {
            // glide is a ratio, not a frequency: 2 makes each note rise by an octave, 0.5 makes it
            // fall by one.
            t.f0 = f, t.f1 = f * num(a, "glide", 1);
            tone(b, at, t);
            at += len + gap;
        }
    if (double body = num(a, "tap", 0); body > 0) thump(b, 0, 300, 150, 0.01, body);
    return b;
}

Buffer chime(const Args& a, int rate, Rng& rng) {
    const auto notes = nums(a, "notes", {523, 659, 784});
    const double step = num(a, "step", 0.08), ring = num(a, "ring", 0.35);
    const int sparkle = int(num(a, "sparkle", 0));
    // The last note has at least four ring times to die away, which brings it below 2 % before the
    // buffer ends.
    Buffer b(rate, step * double(notes.size()) + ring * 4 + 0.4);
    // By default the notes start 0.08 s apart but ring for 0.35 s, so they overlap into a chord.
    // Each one is 4 % of full level softer than the one before.
    for (size_t k = 0; k < notes.size(); ++k) bell(b, step * double(k), notes[k], ring, 1.0 - 0.04 * double(k));
    for (int k = 0; k < sparkle; ++k)
        bell(b, rng.range(0, step * double(notes.size()) + ring), rng.range(2500, 6000), 0.08, 0.12);
    if (double shimmer = num(a, "shimmer", 0); shimmer > 0)
        sweptNoise(b, 0, step * double(notes.size()) + 0.3, 2000, 9000, 3, 0.7, shimmer, rng);
    // The argument is the pitch of the bass note in Hz and also its switch: 0 means there is none.
    if (double low = num(a, "bass", 0); low > 0) {
        ToneShape t;
        t.length = ring * 3, t.f0 = t.f1 = low, t.attack = 0.005, t.decay = ring, t.gain = 0.5;
        tone(b, 0, t);
    }
    addRoom(b, 0.8, 0.3, num(a, "room", 0.2));
    return b;
}

Buffer melody(const Args& a, int rate, Rng&) {
    const auto notes = nums(a, "notes", {440});
    // hold may be longer than step; the notes then overlap, since tone() adds to what is there. By
    // default a tenth of each step is left silent.
    const double step = num(a, "step", 0.25), hold = num(a, "hold", step * 0.9);
    Buffer b(rate, step * double(notes.size()) + hold + 0.5);
    ToneShape t;
    t.wave = waveNamed(text(a, "wave", "sine"));
    t.attack = num(a, "attack", 0.02), t.decay = num(a, "decay", 1e9), t.release = 0.05;
    t.vibratoHz = num(a, "vibratoHz", 5.5), t.vibratoDepth = num(a, "vibrato", 0.15), t.lowPass = num(a, "lowpass", 0);
    t.length = hold;
    for (size_t k = 0; k < notes.size(); ++k) {
        // A rest still takes up its step, because the start times come from k. The test also keeps
        // a zero frequency away from the division in tone().
        if (notes[k] <= 0) continue;  // a rest
        t.f0 = t.f1 = notes[k];
        tone(b, step * double(k), t);
    }
    addRoom(b, 1.0, 0.4, num(a, "room", 0.25));
    return b;
}

Buffer swell(const Args& a, int rate, Rng& rng) {
    const std::string kind = text(a, "kind", "reverse");
    const double length = num(a, "length", 1.5);
    const auto notes = nums(a, "notes", {110, 131, 165});
    // The reverse kind must stop dead, so it gets hardly any spare time; the others need 2 s to
    // ring out.
    Buffer b(rate, length + (kind == "reverse" ? 0.05 : 2.0));
    if (kind == "reverse") {
        // A crescendo that stops dead, like a cymbal and chord played backwards.
        Buffer s(rate, length);
        for (double f : notes) {
            ToneShape t;
            t.length = length, t.f0 = t.f1 = f, t.wave = Wave::Saw, t.attack = length * 0.98, t.release = 0.01;
            t.lowPass = 2500, t.gain = 0.35;
            tone(s, 0, t);
        }
        noiseBurst(s, 0, {length, length * 0.98, 1e9, 9000, 1500, 0.4}, rng);
        // This square comes on top of the attack, which is itself a straight rise, so the swell
        // grows roughly with the cube of time: halfway through it is still at about 0.13.
        for (size_t i = 0; i < s.s.size(); ++i) s.s[i] *= float(std::pow(double(i) / double(s.s.size()), 2));
        b.mix(s, 0);
    } else if (kind == "boom") {
        thump(b, 0, num(a, "f0", 110), num(a, "f1", 28), length * 0.35, 1);
        noiseBurst(b, 0, {length, 0.01, length * 0.25, 700, 30, 0.5}, rng);
        sweptNoise(b, 0, length * 0.6, 4000, 300, 1.5, 0.05, 0.35, rng);
        // Only the boom and the glow get a room here; reverb after the reverse kind would blur its
        // sudden end.
        addRoom(b, 2.0, 0.3, 0.4);
    } else if (kind == "glow") {
        for (double f : notes) {
            ToneShape t;
            t.length = length, t.f0 = f, t.f1 = f * num(a, "rise", 1.0), t.wave = Wave::Saw;
            // Half the length goes into the rise and the last 45 % into the release, so the glow
            // is at full level only briefly.
            t.attack = length * 0.5, t.release = length * 0.45, t.lowPass = 1200, t.gain = 0.3;
            t.vibratoHz = 4, t.vibratoDepth = 0.08;
            tone(b, 0, t);
        }
        addRoom(b, 1.5, 0.4, 0.3);
    } else {
        throw std::runtime_error("unknown swell kind " + kind);
    }
    return b;
}

Buffer explosion(const Args& a, int rate, Rng& rng) {
    const double size = num(a, "size", 1), length = num(a, "length", 2.5);
    Buffer b(rate, length + 0.8);
    thump(b, 0, 95, 32, 0.35 * size, 1);
    noiseBurst(b, 0, {length, 0.003, 0.3 * size, 1800, 30, 1.0}, rng);
    noiseBurst(b, 0, {0.6, 0.001, 0.08, 7000, 1500, 0.35}, rng);
    const double debris = num(a, "debris", 1);
    // Debris starts after the first blast and stops at 80 % of the length, so the fade below stays
    // above 0.2. The step is at least 0.02 s, which ends the loop, and debris 0 skips it at once.
    for (double t = 0.15; t < length * 0.8 && debris > 0; t += rng.range(0.02, 0.12)) {
        const double fade = 1 - t / length;
        // A coin toss picks a ringing piece or a dull one, so the debris does not sound like one
        // material.
        if (rng.uniform() < 0.5) modes(b, t, rng.range(300, 2500), modeRatios("plate"), 0.04, 0.2 * fade * debris, rng);
        else noiseBurst(b, t, {0.05, 0.001, 0.01, 5000, 400, 0.3 * fade * debris}, rng);
    }
    addRoom(b, 1.6, 0.3, 0.3);
    return b;
}

Buffer engine(const Args& a, int rate, Rng& rng) {
    const std::string kind = text(a, "kind", "jet");
    // A looping engine is rendered longer and its end cross-faded into its start.
    const bool loop = num(a, "loop", 0) > 0;
    // The 2 s added for a loop are the material for the cross-fade and are cut off again at the
    // end: a loop of 4 s is rendered as 6 s.
    const double length = num(a, "length", 2) + (loop ? 2 : 0);
    Buffer b(rate, length);
    const long n = long(b.s.size());
    if (kind == "jet") {
        // A decay of 1e9 s keeps the level practically flat after the attack, which is what a
        // steady bed needs. The same value is used for this in the other kinds.
        noiseBurst(b, 0, {length, 0.15, 1e9, 2600, 180, 0.8}, rng);
        ToneShape whine;
        whine.length = length, whine.f0 = num(a, "f0", 1900), whine.f1 = num(a, "f1", 2000), whine.wave = Wave::Saw;
        whine.attack = 0.2, whine.lowPass = 3000, whine.gain = 0.08, whine.vibratoHz = 7, whine.vibratoDepth = 0.1;
        tone(b, 0, whine);
        // Shakes the level between 0.7 and 1 eleven times a second. It multiplies what is in the
        // buffer, so it has to come after the noise and the whine.
        for (long i = 0; i < n; ++i) b.s[size_t(i)] *= float(0.85 + 0.15 * std::sin(2 * kPi * 11 * double(i) / rate));
    } else if (kind == "sizzle") {
        noiseBurst(b, 0, {length, 0.1, 1e9, 9000, 3000, 0.3}, rng);
        // Tiny bursts at random gaps of 10 to 80 ms crackle over the steady hiss.
        for (double t = 0; t < length; t += rng.range(0.01, 0.08))
            noiseBurst(b, t, {0.01, 0.0002, 0.002, 9000, 1500, rng.range(0.2, 0.7)}, rng);
    } else if (kind == "saw") {
        ToneShape motor;
        motor.length = length, motor.f0 = num(a, "f0", 180), motor.f1 = num(a, "f1", 180), motor.wave = Wave::Saw;
        motor.attack = 0.1, motor.lowPass = 2500, motor.gain = 0.4;
        tone(b, 0, motor);
        // The bite: a bright band that swells while the blade cuts.
        Biquad bp(Biquad::Type::BandPass, rate, 3200, 3);
        for (long i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            // Only the positive half of the sine cuts: with a stroke of 1.6 s the blade bites for
            // 0.8 s and runs free for 0.8 s.
            const double cut = std::max(0.0, std::sin(2 * kPi * t / num(a, "stroke", 1.6)));
            b.s[size_t(i)] += float(bp.process(float(rng.noise())) * cut * 1.2);
        }
    } else if (kind == "whirr") {
        // A pulley on a wire: a band of noise chopped by its turning.
        Biquad bp;
        double phase = 0;
        const double f0 = num(a, "f0", 20), f1 = num(a, "f1", 60);
        for (long i = 0; i < n; ++i) {
            const double u = double(i) / double(n);
            if (i % 32 == 0) bp.set(Biquad::Type::BandPass, rate, 900 + 1600 * u * num(a, "rise", 1), 4);
            // The turning speed changes along the way, so the phase is summed up step by step;
            // this keeps the chopping smooth as it speeds up.
            phase += (f0 + (f1 - f0) * u) / rate;
            const double chop = 0.6 + 0.4 * std::sin(2 * kPi * phase);
            b.s[size_t(i)] += float(bp.process(float(rng.noise())) * chop * 2.2);
        }
        ToneShape wire;
        // The wire's tone follows the turning speed: the defaults of 20 and 60 give a glide from
        // 1000 to 1500 Hz.
        wire.length = length, wire.f0 = 700 + 300 * f0 / 20, wire.f1 = 900 + 600 * f1 / 60, wire.gain = 0.12;
        wire.attack = 0.1, wire.release = 0.2;
        tone(b, 0, wire);
    } else if (kind == "hum") {
        const double f = num(a, "f0", 60);
        // Adds the base frequency and its second and third multiples, each weaker: 60, 120 and 180
        // Hz by default.
        for (long i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            b.s[size_t(i)] += float(0.5 * std::sin(2 * kPi * f * t) + 0.3 * std::sin(2 * kPi * 2 * f * t) +
                                    0.15 * std::sin(2 * kPi * 3 * f * t));
        }
        noiseBurst(b, 0, {length, 0.2, 1e9, 400, 40, 0.2}, rng);
    } else {
        throw std::runtime_error("unknown engine kind " + kind);
    }
    // Brings the buffer back to the length that was asked for. It must come last, because anything
    // mixed in later would not be part of the cross-fade and could break the seam.
    if (loop) crossfadeTail(b, length - 2);
    return b;
}

Buffer noiseRecipe(const Args& a, int rate, Rng& rng) {
    const double length = num(a, "length", 0.5), every = num(a, "every", 0.2);
    const int pulses = int(num(a, "pulses", 1));
    Buffer b(rate, length + every * (pulses - 1) + 0.2);
    // The first pulse is at full level and the later ones at a random 0.6 to 0.9, so a series
    // starts with its strongest. Pulses overlap when every is shorter than length.
    for (int k = 0; k < pulses; ++k)
        noiseBurst(b, k * every,
                   {length, num(a, "attack", 0.01), num(a, "decay", 0.2), num(a, "lowpass", 8000), num(a, "highpass", 200),
                    k ? rng.range(0.6, 0.9) : 1.0},
                   rng);
    return b;
}

// Several recipes laid over each other: {"layers": [{"recipe", "at", "gain",
// "repeat", "every", ...its own arguments}]}.
Buffer mixRecipe(const Args& a, int rate, Rng& rng) {
    // The length is only a minimum, because the buffer grows below to hold each part.
    Buffer b(rate, num(a, "length", 0.1));
    for (const Args& layer : a.at("layers")) {
        const int repeat = int(num(layer, "repeat", 1));
        for (int k = 0; k < repeat; ++k) {
            // The layer's whole object is handed on as the arguments, so a key that both sides
            // read works on both: repeat on a beep layer repeats the notes inside the part and the
            // part itself. Each repeat is rendered anew and gets its own random details.
            const Buffer part = render(layer.at("recipe").get<std::string>(), layer, rate, rng);
            const double at = num(layer, "at", 0) + k * num(layer, "every", 0);
            // Grows the buffer first, since mix() drops what lies past the end. A part of 0.5 s at
            // 1.2 s needs 1.7 s. The position must not be negative, as it is converted to an
            // unsigned size.
            const size_t need = size_t(b.index(at)) + part.s.size();
            if (need > b.s.size()) b.s.resize(need, 0.f);
            // vary scales the repeats after the first and does not build up: 0.8 gives the levels
            // 1, 0.8, 0.8.
            b.mix(part, at, num(layer, "gain", 1) * (k ? num(layer, "vary", 1) : 1));
        }
    }
    return b;
}

// Built on the first call and kept, so lookups from hasRecipe() and from nested mixes share one
// table. The keys are the names used in the arguments; a new recipe needs an entry here and the
// same signature.
const std::map<std::string, std::function<Buffer(const Args&, int, Rng&)>>& table() {
    static const std::map<std::string, std::function<Buffer(const Args&, int, Rng&)>> kRecipes = {
        {"rifle", rifle},         {"impact", impact},   {"metal", metal},     {"glass", glass},
        {"ricochet", ricochet},   {"voice", voiceRecipe}, {"whoosh", whoosh}, {"mechanism", mechanism},
        {"steps", steps},         {"door", door},       {"beep", beep},       {"chime", chime},
        {"melody", melody},       {"swell", swell},     {"explosion", explosion}, {"engine", engine},
        {"noise", noiseRecipe},   {"mix", mixRecipe},   {"ambience", ambience}, {"music", music},
        {"siren", siren},
    };
    return kRecipes;
}

}  // namespace

// Lets a caller check a name without rendering or catching the exception from render().
bool hasRecipe(const std::string& recipe) {
    return table().count(recipe) > 0;
}

// An unknown name throws, also from inside a mix, where it ends the whole render instead of
// leaving a layer out. The generator is passed by reference, so its state carries on into the next
// render made with it.
Buffer render(const std::string& recipe, const Args& args, int rate, Rng& rng) {
    auto it = table().find(recipe);
    if (it == table().end()) throw std::runtime_error("unknown recipe " + recipe);
    return it->second(args, rate, rng);
}

}  // namespace soundgen
