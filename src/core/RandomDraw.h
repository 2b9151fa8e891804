#pragma once

namespace longshot {

// A whole number from 1 to n drawn as ceil(random × n); the draw of exactly 0
// that the formula allows counts as 1.
class RandomDraw {
public:
    // From the player's generator.
    static int oneTo(int n);
    // For a given draw in [0, 1).
    static int oneTo(double draw, int n);
};

}  // namespace longshot
