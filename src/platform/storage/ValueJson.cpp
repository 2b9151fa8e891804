/*
 * Turns Values into JSON text and back, through a recursive-descent Reader and a recursive Writer
 * that mirror each other. Reader moves one position through the text; its parsing methods leave
 * that position just past what they consumed, and a mismatch throws a ParseFailure that parse()
 * turns into an error and offset. Writer appends to one string and keeps a stack of the open
 * containers for the depth limit. Both sides must agree on the tag records, the extra "$" on keys
 * and the way depth is counted, or stored text would no longer read back.
 */
#include "platform/storage/ValueJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {

namespace {

constexpr std::string_view kUndefinedTag = "$undefined";
constexpr std::string_view kNumberTag = "$number";

// True for "$undefined" and for a lone "$", false for "$$x", which is an escaped ordinary key. The
// empty key is ordinary too.
bool isTagKey(std::string_view key) {
    return !key.empty() && key[0] == '$' && (key.size() < 2 || key[1] != '$');
}

// ---------------------------------------------------------------------------
// Reader

struct ParseFailure {
    const char* what;
    std::size_t offset;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value document() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        Value v = value(0);
        skipSpace();
        if (pos_ != text_.size()) fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const char* what) const { throw ParseFailure{what, pos_}; }

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    void expect(char c, const char* what) {
        skipSpace();
        if (peek() != c) fail(what);
        ++pos_;
    }

    void literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) fail("unknown literal");
        pos_ += word.size();
    }

    // depth is the number of containers already open, so a top-level Array gets depth 1 and the
    // 512th nested level is the last one accepted.
    Value value(int depth) {
        skipSpace();
        if (atEnd()) fail("unexpected end of text");
        switch (text_[pos_]) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': return Value(string());
        case 't': literal("true"); return Value(true);
        case 'f': literal("false"); return Value(false);
        case 'n': literal("null"); return Value::null();
        // Any other character goes to number(), which fails unless it finds a digit or a minus
        // sign followed by one. That is also how the trailing comma in "[1,]" is refused.
        default: return Value(number());
        }
    }

    void enter(int depth) const {
        if (depth > ValueJson::kMaxDepth) fail("nested too deep");
    }

    Value array(int depth) {
        enter(depth);
        ++pos_;  // [
        auto items = std::make_shared<ValueArray>();
        skipSpace();
        if (peek() == ']') {
            ++pos_;
            return Value(items);
        }
        for (;;) {
            items->push(value(depth));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return Value(items);
            }
            fail("expected ',' or ']'");
        }
    }

    Value object(int depth) {
        enter(depth);
        ++pos_;  // {
        auto record = std::make_shared<ValueObject>();
        skipSpace();
        if (peek() == '}') {
            ++pos_;
            return Value(record);
        }
        for (bool first = true;; first = false) {
            skipSpace();
            // After a comma the loop comes back here, so a trailing comma as in {"a":1,} fails.
            if (peek() != '"') fail("expected a key");
            std::string key = string();
            expect(':', "expected ':'");
            if (isTagKey(key)) {
                // A tag is accepted only as the first key, so {"a":1,"$undefined":true} fails
                // here; tag() then consumes the closing brace itself.
                if (!first) fail("reserved key in a record");
                return tag(key, depth);
            }
            // Undoes the writer's escape: "$$x" becomes "$x". A "$" key not followed by a second
            // "$" was already taken as a tag above.
            if (key.size() >= 2 && key[0] == '$') key.erase(0, 1);
            record->set(key, value(depth));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return Value(record);
            }
            fail("expected ',' or '}'");
        }
    }

    // The rest of a one-key tag record, from its value on.
    Value tag(const std::string& key, int depth) {
        const Value payload = value(depth);
        Value result;
        if (key == kUndefinedTag && payload.isBool() && payload.asBool()) {
            result = Value();
        } else if (key == kNumberTag && payload.isString()) {
            const std::string& s = payload.asString();
            if (s == "NaN") result = Value(std::numeric_limits<double>::quiet_NaN());
            else if (s == "Infinity") result = Value(std::numeric_limits<double>::infinity());
            else if (s == "-Infinity") result = Value(-std::numeric_limits<double>::infinity());
            else if (s == "-0") result = Value(-0.0);
            else fail("unknown $number");
        } else {
            fail("unknown tag record");
        }
        expect('}', "a tag record has one key");
        return result;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    uint32_t hex4() {
        if (text_.size() - pos_ < 4) fail("short \\u escape");
        uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(text_[pos_++]);
            if (d < 0) fail("bad \\u escape");
            unit = unit * 16 + uint32_t(d);
        }
        return unit;
    }

    // Splits the code point into six-bit groups behind a lead byte that marks the length: U+00E9
    // becomes C3 A9. Surrogates are not refused and take the three-byte branch.
    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // Copies unescaped stretches in one piece and stops only at a quote, a backslash, a control
    // character or the end. The cast to uint8_t keeps UTF-8 bytes from 0x80 up from comparing as
    // negative where char is signed.
    std::string string() {
        ++pos_;  // "
        std::string out;
        for (;;) {
            const std::size_t run = pos_;
            while (!atEnd() && text_[pos_] != '"' && text_[pos_] != '\\' && uint8_t(text_[pos_]) >= 0x20) ++pos_;
            out.append(text_.substr(run, pos_ - run));
            if (atEnd()) fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                --pos_;
                fail("control character in a string");
            }
            if (atEnd()) fail("unterminated string");
            switch (text_[pos_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t cp = hex4();
                // A high surrogate is joined with the escape after it: D83D then DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If the second unit is not a low
                // surrogate, the position returns to its backslash and it is decoded on its own.
                if (cp >= 0xD800 && cp < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
                    const std::size_t back = pos_;
                    pos_ += 2;
                    const uint32_t low = hex4();
                    if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else pos_ = back;  // lone high surrogate; the next escape stands alone
                }
                appendUtf8(out, cp);
                break;
            }
            default: --pos_; fail("bad escape");
            }
        }
    }

    bool digit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    // Checks the JSON grammar by hand before std::from_chars converts the same span, since
    // from_chars alone would also take forms such as "inf" or "007". On the way it tracks the
    // decimal magnitude, because from_chars reports overflow and underflow with the same error
    // code.
    double number() {
        const std::size_t start = pos_;
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            ++pos_;
        }
        if (!digit()) fail("unexpected character");
        // Decimal exponent of the leading significant digit, for out-of-range results.
        int64_t leading = 0;
        bool seenSignificant = false;
        if (text_[pos_] == '0') {
            ++pos_;
        } else {
            while (digit()) {
                if (seenSignificant) ++leading;
                seenSignificant = true;
                ++pos_;
            }
        }
        if (peek() == '.') {
            ++pos_;
            if (!digit()) fail("digit expected after '.'");
            while (digit()) {
                // Zeros before the first significant digit lower the magnitude: 0.001 ends with
                // leading at -3, as in 1e-3.
                if (!seenSignificant) {
                    --leading;
                    if (text_[pos_] != '0') seenSignificant = true;
                }
                ++pos_;
            }
        }
        int64_t exponent = 0;
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            bool negativeExponent = false;
            if (peek() == '+' || peek() == '-') negativeExponent = text_[pos_++] == '-';
            if (!digit()) fail("digit expected in the exponent");
            while (digit()) {
                // Capped at 2^40 so that a very long exponent cannot overflow int64_t; the cap is
                // still far outside the range of a double.
                exponent = std::min<int64_t>(exponent * 10 + (text_[pos_] - '0'), int64_t{1} << 40);
                ++pos_;
            }
            if (negativeExponent) exponent = -exponent;
        }
        double result = 0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, last, result);
        if (ec == std::errc::result_out_of_range) {
            // For 1e400 leading + exponent is 400, so the result is infinity; for 1e-400 it is
            // -400, so the result is zero. The sign is applied afterwards, which gives -0 for
            // -1e-400.
            const bool huge = seenSignificant && leading + exponent > 0;
            result = huge ? std::numeric_limits<double>::infinity() : 0.0;
            if (negative) result = -result;
        } else if (ec != std::errc() || end != last) {
            fail("bad number");
        }
        return result;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Writer

class Writer {
public:
    std::string out;

    void value(const Value& v) {
        switch (v.kind()) {
        case Value::Kind::Undefined:
            tag(kUndefinedTag, "true");
            break;
        case Value::Kind::Null: out += "null"; break;
        case Value::Kind::Boolean: out += v.asBool() ? "true" : "false"; break;
        case Value::Kind::Number: number(v); break;
        case Value::Kind::String: string(v.asString()); break;
        case Value::Kind::Array: {
            enter(v.arrayPtr().get());
            out += '[';
            bool first = true;
            for (const Value& item : v.asArray()) {
                if (!first) out += ',';
                first = false;
                value(item);
            }
            out += ']';
            // Popping on the way out means a record used twice side by side is written twice, and
            // only real nesting counts toward the limit.
            path_.pop_back();
            break;
        }
        case Value::Kind::Object: {
            enter(v.objectPtr().get());
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.asObject()) {
                if (!first) out += ',';
                first = false;
                // Doubles the leading "$" so the reader cannot take a data key for a tag:
                // "$number" is written as "$$number".
                if (!key.empty() && key[0] == '$') string("$" + key);
                else string(key);
                out += ':';
                value(item);
            }
            out += '}';
            path_.pop_back();
            break;
        }
        }
    }

private:
    // Adds one level before a container or tag is written and refuses the 513th. A record that
    // contains itself keeps recursing until this limit; only then is the stack searched, to choose
    // between the two messages, which keeps the normal path cheap.
    void enter(const void* record) {
        if (path_.size() >= std::size_t(ValueJson::kMaxDepth)) {
            if (record && std::find(path_.begin(), path_.end(), record) != path_.end())
                throw std::invalid_argument("the value contains itself");
            throw std::invalid_argument("the value is nested deeper than " + std::to_string(ValueJson::kMaxDepth) +
                                        " levels");
        }
        path_.push_back(record);
    }

    // Nothing is escaped here, so the payload must already be JSON text and the key must need no
    // escapes. The null entry counts the tag record as a level, as the reader does.
    void tag(std::string_view key, std::string_view payload) {
        enter(nullptr);
        out += "{\"";
        out += key;
        out += "\":";
        out += payload;
        out += '}';
        path_.pop_back();
    }

    void number(const Value& v) {
        const double d = v.asNumber();
        if (std::isnan(d)) return tag(kNumberTag, "\"NaN\"");
        if (std::isinf(d)) return tag(kNumberTag, d > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        // d == 0 holds for both zeros, so signbit is what picks out the negative one.
        if (d == 0 && std::signbit(d)) return tag(kNumberTag, "\"-0\"");
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
        (void)ec;  // 32 bytes always fit the shortest form
        out.append(buffer, end);
    }

    void string(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += '"';
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            // run marks the start of the text not yet copied, so plain stretches are appended
            // whole; for an "a", a newline and a "b" that is "a", the escape, then "b".
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            out.append(s.substr(run, i - run));
            run = i + 1;
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            }
        }
        out.append(s.substr(run));
        out += '"';
    }

    std::vector<const void*> path_;
};

}  // namespace

// Only ParseFailure is caught. On failure the value keeps its default, since document() threw
// before the assignment.
ValueJson::ParseResult ValueJson::parse(std::string_view text) {
    ParseResult result;
    try {
        result.value = Reader(text).document();
    } catch (const ParseFailure& failure) {
        result.error = failure.what;
        result.offset = failure.offset;
    }
    return result;
}

std::string ValueJson::stringify(const Value& value) {
    Writer writer;
    writer.value(value);
    // out is a member, so without std::move it would be copied.
    return std::move(writer.out);
}

}  // namespace platform
