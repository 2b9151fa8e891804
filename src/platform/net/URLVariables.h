#pragma once

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace platform {

// Name/value pairs of a query string, kept as an Object whose values are
// Strings; a name given more than once holds an Array of its values.
//
// decode(): pairs split on '&' and at their first '='; every '+' is a space,
// then %XX escapes are decoded as UTF-8. Escapes that are malformed ("%G1",
// a lone "%") or that do not form valid UTF-8 ("%FF") stay as written, so
// valid UTF-8 in gives valid UTF-8 out. Empty pairs are skipped; a non-empty
// pair without '=' raises Error #2101 and leaves the record unchanged.
class URLVariables {
public:
    URLVariables();
    // Decodes `source` unless it is empty.
    explicit URLVariables(std::string_view source);

    // Adds the pairs of `source` to the record.
    void decode(std::string_view source);
    // "name=value&…" in record order, an Array as one pair per element;
    // everything but A-Z a-z 0-9 - . _ ~ is %XX-escaped.
    std::string toString() const;

    // The record itself (shared, not a copy).
    const Value& record() const { return record_; }
    Value get(std::string_view name) const { return record_.get(name); }
    void set(std::string_view name, Value value) { record_.set(name, std::move(value)); }

    // One name or value of a query string: '+' to space, then UTF-8 escapes.
    static std::string unescape(std::string_view text);
    static std::string escape(std::string_view text);

private:
    Value record_;
};

}  // namespace platform
