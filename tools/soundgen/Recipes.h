#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Dsp.h"

namespace soundgen {

using Args = nlohmann::json;

// Renders a recipe of the sound table with its arguments. The result is raw:
// the caller trims, fades, loops and levels it.
Buffer render(const std::string& recipe, const Args& args, int rate, Rng& rng);
bool hasRecipe(const std::string& recipe);

// Argument readers with defaults.
double num(const Args& args, const char* key, double fallback);
std::string text(const Args& args, const char* key, const std::string& fallback);
std::vector<double> nums(const Args& args, const char* key, std::vector<double> fallback);

// The scene recipes (ambience beds, music, sirens), defined apart.
Buffer ambience(const Args& args, int rate, Rng& rng);
Buffer music(const Args& args, int rate, Rng& rng);
Buffer siren(const Args& args, int rate, Rng& rng);

}  // namespace soundgen
