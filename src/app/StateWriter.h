#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/value/Value.h"

namespace platform {

// A state snapshot as JSON. Objects keep their key order; numbers that are
// whole are written without a fraction (-0 as 0); NaN, Infinity and
// -Infinity are the strings "NaN", "Infinity", "-Infinity"; null is null;
// an undefined entry of an Object is left out and one of an Array is null;
// an undefined snapshot is null. A record met again inside itself is the
// string "[circular]".
class StateWriter {
public:
    static nlohmann::ordered_json toJson(const Value& value);
    // Pretty text, two spaces, ending in a newline.
    static std::string toText(const Value& value);
};

}  // namespace platform
