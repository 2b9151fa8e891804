#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace platform {

// Value <-> JSON text, as saved objects are stored.
//
// Plain JSON carries null, Booleans, finite numbers, strings, Arrays and
// Objects (keys in insertion order). The values JSON has no form for are
// written as one-key tag records:
//
//   undefined   {"$undefined":true}
//   NaN         {"$number":"NaN"}
//   Infinity    {"$number":"Infinity"}
//   -Infinity   {"$number":"-Infinity"}
//   -0          {"$number":"-0"}
//
// Keys starting with "$" are reserved for tags, so an Object key that starts
// with "$" is written with one more "$" in front ("$x" -> "$$x") and read
// back without it. Any other "$" key, or a tag record with more keys or
// another value, is malformed.
//
// Numbers are written with the shortest digits that read back to the same
// double. Strings are written as UTF-8, escaping only '"', '\' and control
// characters; bytes that are not valid UTF-8 pass through unchanged and are
// read back as they are. \u escapes decode to UTF-8 (a lone surrogate to its
// 3-byte form). Numbers too large for a double read as +-Infinity, too small
// as +-0.
//
// At most kMaxDepth Arrays/Objects may be nested (tag records count); deeper
// text is refused, and so is a value that deep, which is also how a record
// that contains itself is caught.
class ValueJson {
public:
    static constexpr int kMaxDepth = 512;

    struct ParseResult {
        Value value;
        std::string error;        // empty on success
        std::size_t offset = 0;   // byte offset of the error
        bool ok() const { return error.empty(); }
    };

    // Never throws on bad text (apart from std::bad_alloc): malformed input
    // gives a result with an error. A leading UTF-8 BOM is skipped.
    static ParseResult parse(std::string_view text);

    // Throws std::invalid_argument for a value nested deeper than kMaxDepth
    // (or containing itself).
    static std::string stringify(const Value& value);
};

}  // namespace platform
