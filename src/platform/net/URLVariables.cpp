/*
 * Converts between query strings and a record of names and values. decode() splits the source
 * first and unescapes each name and value afterwards, then merges the pairs into the record;
 * toString() walks the record and escapes everything again. Escapes are decoded a whole run at a
 * time, because one UTF-8 character may span several of them.
 */
#include "platform/net/URLVariables.h"

#include <utility>
#include <vector>

#include "platform/events/ScriptError.h"
#include "platform/net/Utf8.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {

namespace {

int urlHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs two characters after the '%', so "%4" at the end of the text is no escape.
bool isEscape(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' && urlHexDigit(text[at + 1]) >= 0 && urlHexDigit(text[at + 2]) >= 0;
}

// A run of consecutive %XX escapes starting at `at`: the bytes that form
// UTF-8 are decoded, the others stay as written. Returns where the run ends.
std::size_t decodeEscapes(std::string_view text, std::size_t at, std::string& out) {
    std::string bytes;
    std::size_t end = at;
    while (isEscape(text, end)) {
        bytes.push_back(static_cast<char>(urlHexDigit(text[end + 1]) * 16 + urlHexDigit(text[end + 2])));
        end += 3;
    }
    // Each byte came from three characters, so byte i was written at at + 3 * i. For "%C3%A9%FF"
    // the bytes C3 A9 form one character and are appended together; FF at i = 2 starts no
    // sequence, so the three characters at offset 6, "%FF", are copied back.
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t n = Utf8::sequenceLength(bytes, i)) {
            out.append(bytes, i, n);
            i += n;
        } else {
            out.append(text.substr(at + 3 * i, 3));
            ++i;
        }
    }
    return end;
}

[[noreturn]] void notAQueryString() {
    throw ScriptError("Error", 2101,
                      "Error #2101: The String passed to URLVariables.decode() must be a URL-encoded query string "
                      "containing name/value pairs.");
}

}  // namespace

URLVariables::URLVariables() : record_(Value::object()) {}

URLVariables::URLVariables(std::string_view source) : URLVariables() {
    if (!source.empty()) decode(source);
}

std::string URLVariables::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (isEscape(text, i)) {
            // The run holds at least one escape here, so i moves on by three or more.
            i = decodeEscapes(text, i, out);
        } else {
            // Only a literal '+' turns into a space; "%2B" goes through the branch above and stays
            // a plus.
            out.push_back(text[i] == '+' ? ' ' : text[i]);
            ++i;
        }
    }
    return out;
}

std::string URLVariables::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up give table indexes of 0 to 15: 0xC3 yields 12 and
        // 3, written "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    }
    return out;
}

void URLVariables::decode(std::string_view source) {
    // Collected before the record is touched, so an error in a later pair leaves none of the
    // earlier ones behind.
    std::vector<std::pair<std::string, std::string>> pairs;
    // The <= allows an empty last piece after a trailing '&'; it is skipped, and start then passes
    // the size and ends the loop.
    for (std::size_t start = 0; start <= source.size();) {
        std::size_t end = source.find('&', start);
        if (end == std::string_view::npos) end = source.size();
        const std::string_view pair = source.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos) notAQueryString();
            // Unescaping after the split keeps an escaped "%26" or "%3D" inside its value. Only
            // the first '=' divides, so "a=b=c" gives the name "a" and the value "b=c".
            pairs.emplace_back(unescape(pair.substr(0, eq)), unescape(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    ValueObject& record = record_.asObject();
    for (auto& [name, value] : pairs) {
        // "a=1&a=2&a=3" stores "1", then turns it into the array "1", "2", then pushes "3". Names
        // left by an earlier decode() are extended the same way.
        Value* existing = record.find(name);
        if (!existing) record.set(name, Value(std::move(value)));
        else if (existing->isArray()) existing->push(Value(std::move(value)));
        else *existing = Value::array({*existing, Value(std::move(value))});
    }
}

// A record with a = ["1", "2"] and b = "x y" gives "a=1&a=2&b=x%20y". An empty array adds nothing.
std::string URLVariables::toString() const {
    std::string out;
    const auto add = [&](const std::string& name, const Value& value) {
        // Each pair writes at least its '=', so the text is empty only before the first pair, even
        // if that pair's name is empty.
        if (!out.empty()) out.push_back('&');
        out += escape(name);
        out.push_back('=');
        out += escape(value.toString());
    };
    for (const auto& [name, value] : record_.asObject()) {
        if (value.isArray()) {
            for (const Value& item : value.asArray()) add(name, item);
        } else {
            add(name, value);
        }
    }
    return out;
}

}  // namespace platform
