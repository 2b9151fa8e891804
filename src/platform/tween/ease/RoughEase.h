#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// A jittery curve: points scattered around a template ease, joined by straight
// lines. The scatter comes from a generator with a fixed seed, so the same
// options always give the same curve (the player's random numbers are untouched).
class RoughEase {
public:
    enum class Taper { None, In, Out, Both };

    struct Options {
        Ease templateEase;       // linear unless set
        double strength = 1;     // how far points stray from the template
        int points = 20;
        bool clamp = false;      // keep the curve inside 0..1
        Taper taper = Taper::None;
        bool randomize = true;   // false: an even zig-zag
    };

    // The default curve.
    static const Ease ease;
    static Ease create(const Options& options);
    static Ease create(double strength, int points = 20, bool clamp = false, Taper taper = Taper::None,
                       bool randomize = true, const Ease& templateEase = Ease());

    RoughEase() = delete;

private:
    static double defaultCurve(double p, double, double);
};

}  // namespace platform
