#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/value/NumberFormat.h"

namespace platform {

class Value;

// Debug output: one line per trace call, in every build.
class Trace {
public:
    using Sink = std::function<void(const std::string&)>;

    // Writes one line to stdout and flushes it, or hands it to the sink.
    static void write(const std::string& line);
    // Replaces where lines go; an empty sink restores stdout.
    static void setSink(Sink sink);

    // An argument as trace prints it: numbers as the script runtime prints
    // them, booleans as "true"/"false", a null string as "null".
    template <class T>
    static std::string text(const T& arg) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            return arg ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<U>) {
            static_assert(!std::is_same_v<U, char> && !std::is_same_v<U, signed char> &&
                              !std::is_same_v<U, unsigned char>,
                          "trace a string, not a char");
            return NumberFormat::toString(static_cast<double>(arg));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return arg ? std::string(arg) : "null";
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            return std::string(std::string_view(arg));
        } else if constexpr (std::is_same_v<U, std::optional<std::string>>) {
            return arg ? *arg : "null";
        } else if constexpr (std::is_same_v<U, Value>) {
            return valueText(arg);
        } else {
            static_assert(!sizeof(U), "trace takes numbers, booleans, strings and Values");
        }
    }

private:
    static std::string valueText(const Value& value);
};

// trace(a, b, …): the arguments joined with a space.
template <class... A>
void trace(const A&... args) {
    std::string line;
    ((line += Trace::text(args), line += ' '), ...);
    if constexpr (sizeof...(A) > 0) line.pop_back();
    Trace::write(line);
}

}  // namespace platform
