/*
 * Loads a JSON object from disk and answers typed lookups by dotted path. The getters walk the
 * tree with find, check the JSON type and give the caller's fallback when it does not fit.
 * Warnings are remembered by path in reported_, which is mutable so that const getters can add to
 * it.
 */
#include "platform/device/Settings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/player/Log.h"

namespace platform {

std::shared_ptr<Settings> Settings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::warning("settings: cannot read " + path + "; using built-in defaults");
        return std::make_shared<Settings>();
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        Log::warning("settings: " + path + " is not a JSON object; using built-in defaults");
        return std::make_shared<Settings>();
    }
    return std::make_shared<Settings>(std::move(values));
}

// Goes down one object level per dot: "store.products" looks up "store", then "products" inside
// it. An array or a plain value on the way gives null, and a key that itself contains a dot cannot
// be reached.
const nlohmann::json* Settings::find(std::string_view path) const {
    const nlohmann::json* node = &values_;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        const std::string key(path.substr(start, dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == path.size()) break;
        start = dot + 1;
    }
    return node;
}

// The path alone is remembered, so a later read of it that expects another type logs nothing more.
void Settings::reportMissing(std::string_view path, const char* expected) const {
    if (reported_.count(path)) return;
    reported_.insert(std::string(path));
    Log::warning("settings: \"" + std::string(path) + "\" is missing or not " + expected + "; using the default");
}

std::string Settings::getString(std::string_view path, const std::string& fallback) const {
    const nlohmann::json* v = find(path);
    if (v && v->is_string()) return v->get<std::string>();
    reportMissing(path, "a string");
    return fallback;
}

double Settings::getNumber(std::string_view path, double fallback) const {
    const nlohmann::json* v = find(path);
    if (v && v->is_number()) return v->get<double>();
    reportMissing(path, "a number");
    return fallback;
}

int Settings::getInt(std::string_view path, int fallback, int min, int max) const {
    const nlohmann::json* v = find(path);
    if (!v || !v->is_number()) {
        reportMissing(path, "a number");
        return fallback;
    }
    // Compared as a double before the cast, since casting a value that int cannot hold is
    // undefined. With a range of 0 to 10, 10.9 gives 10 and 11 gives the fallback.
    const double value = std::trunc(v->get<double>());
    if (value >= min && value <= max) return int(value);
    if (!reported_.count(path)) {
        reported_.insert(std::string(path));
        Log::warning("settings: \"" + std::string(path) + "\" is " + v->dump() + ", outside " +
                     std::to_string(min) + " to " + std::to_string(max) + "; using the default " +
                     std::to_string(fallback));
    }
    return fallback;
}

bool Settings::getBool(std::string_view path, bool fallback) const {
    const nlohmann::json* v = find(path);
    if (v && v->is_boolean()) return v->get<bool>();
    reportMissing(path, "true or false");
    return fallback;
}

}  // namespace platform
