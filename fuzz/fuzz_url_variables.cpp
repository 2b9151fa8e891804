// Query strings from the network: decode must either raise #2101 or give a
// record that encodes and decodes back to itself, and valid UTF-8 in must
// give valid UTF-8 out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/events/ScriptError.h"
#include "platform/net/URLVariables.h"
#include "platform/net/Utf8.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

using platform::URLVariables;
using platform::Utf8;
using platform::Value;

namespace {

// Recurses through arrays and objects and compares strings by content. Kinds other than these
// three come out unequal even to themselves, so the round trip below passes only for records built
// from strings, arrays and objects.
bool same(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    if (a.isString()) return a.asString() == b.asString();
    if (a.isArray()) {
        const auto& x = a.asArray();
        const auto& y = b.asArray();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!same(x[i], y[i])) return false;
        return true;
    }
    if (a.isObject()) {
        const auto& x = a.asObject();
        const auto& y = b.asObject();
        if (x.size() != y.size()) return false;
        // The equal sizes checked above keep this second iterator inside `y`. Keys are compared in
        // iteration order, so the same pairs in another order count as different.
        auto it = y.begin();
        for (const auto& [key, value] : x) {
            if (key != it->first || !same(value, it->second)) return false;
            ++it;
        }
        return true;
    }
    return false;
}

// Looks one level deep: keys, string values and the items of array values, each of which is read
// as a string.
bool allValid(const Value& record) {
    for (const auto& [key, value] : record.asObject()) {
        if (!Utf8::isValid(key)) return false;
        if (value.isString() && !Utf8::isValid(value.asString())) return false;
        if (value.isArray())
            for (const Value& item : value.asArray())
                if (!Utf8::isValid(item.asString())) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    URLVariables vars;
    try {
        vars.decode(source);
    } catch (const platform::ScriptError&) {
        return 0;
    }
    // Input that is not valid UTF-8 tests only that decode returns or raises.
    if (!Utf8::isValid(source)) return 0;
    if (!allValid(vars.record())) std::abort();
    // This second decode stands outside the try, so a ScriptError raised by our own encoded text
    // ends the run as a failure.
    const URLVariables again(vars.toString());
    if (!same(vars.record(), again.record())) std::abort();
    return 0;
}
