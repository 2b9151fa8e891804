/*
 * Checks the JSON text that values are stored as: what is written reads back the same, standard
 * JSON is understood, and malformed, too deep or cyclic input is refused. Values that JSON cannot
 * express become a record with a single `$` key, and an ordinary key that starts with `$` gets one
 * more, so the two cannot be confused. Results are compared through describe(), because plain
 * number comparison finds NaN unequal to itself and 0 equal to -0.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Kind, exact number bits, key order: everything a round trip must keep.
std::string describe(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Undefined: return "undefined";
    case Value::Kind::Null: return "null";
    case Value::Kind::Boolean: return v.asBool() ? "true" : "false";
    case Value::Kind::Number: {
        const double d = v.asNumber();
        // NaN has many bit patterns, so all of them share one name. Other numbers show their bits:
        // 0.0 gives "n0" and -0.0 gives "n9223372036854775808".
        return std::isnan(d) ? "NaN" : "n" + std::to_string(std::bit_cast<uint64_t>(d));
    }
    case Value::Kind::String: return "s'" + v.asString() + "'";
    case Value::Kind::Array: {
        std::string s = "[";
        for (const Value& item : v.asArray()) s += describe(item) + ",";
        return s + "]";
    }
    case Value::Kind::Object: {
        std::string s = "{";
        for (const auto& [key, item] : v.asObject()) s += "'" + key + "':" + describe(item) + ",";
        return s + "}";
    }
    }
    return "?";
}

// The innermost empty array is the first level, so the loop starts at 1: nested(1) is [] and
// nested(3) is [[[]]].
Value nested(int depth) {
    Value v = Value::array();
    for (int i = 1; i < depth; ++i) v = Value::array({v});
    return v;
}

TEST(ValueJson, RoundTripKeepsKindsNumbersAndOrder) {
    // The numbers sit at the edges of a double: 5e-324 is the smallest above zero, and 0.1 + 0.2
    // needs all 17 digits, 0.30000000000000004, to come back exactly. The records with
    // "$undefined" and "$number" keys look like tags but are plain data and must stay records.
    const std::vector<Value> cases = {
        Value(),
        Value::null(),
        Value(nan),
        Value(-0.0),
        Value(0.0),
        Value(inf),
        Value(-inf),
        Value(0.1 + 0.2),
        Value(1e300),
        Value(5e-324),
        Value(-1.5),
        Value(9007199254740993.0),
        Value(true),
        Value(false),
        Value(""),
        Value("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80"),
        Value(std::string("quote\" back\\ nl\n tab\t ctl\x01 nul\0 end", 36)),
        Value("\xFF\xFE not UTF-8"),
        Value::array({Value(), Value::null(), Value(nan), Value::array({1, Value::array({2, 3})}), Value::array()}),
        Value::object({{"z", 1}, {"a", 2}, {"m", Value::object({{"y", Value()}, {"b", -0.0}})}}),
        Value::object({{"$undefined", true},
                       {"$number", "NaN"},
                       {"$", 1},
                       {"$$x", 2},
                       {"", 3},
                       {"nested", Value::object({{"$undefined", Value()}})}}),
        Value::object({{"$number", "NaN"}}),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string text = ValueJson::stringify(cases[i]);
        const ValueJson::ParseResult back = ValueJson::parse(text);
        // Stops the test on a failed parse, whose value would mean nothing in the comparison
        // below.
        ASSERT_TRUE(back.ok()) << "case " << i << ": " << text << ": " << back.error;
        EXPECT_EQ(describe(back.value), describe(cases[i])) << "case " << i << ": " << text;
    }
}

TEST(ValueJson, WritesPlainJsonAndDocumentedTags) {
    struct Case {
        Value value;
        std::string text;
    };
    // Keys keep the order in which they were added, "b" before "a". The key "$k" is written "$$k",
    // which keeps it from being read as a tag.
    const std::vector<Case> cases = {
        {Value::object({{"b", 1}, {"a", Value::array({true, Value::null(), "x"})}}), R"({"b":1,"a":[true,null,"x"]})"},
        {Value(0.1), "0.1"},
        {Value(1e21), "1e+21"},
        {Value(), R"({"$undefined":true})"},
        {Value(nan), R"({"$number":"NaN"})"},
        {Value(-inf), R"({"$number":"-Infinity"})"},
        {Value(-0.0), R"({"$number":"-0"})"},
        {Value::object({{"$k", 1}}), R"({"$$k":1})"},
        {Value("\x1f"), R"("\u001f")"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueJson::stringify(c.value), c.text);
}

TEST(ValueJson, ReadsStandardJson) {
    struct Case {
        std::string text;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF {\"a\" : [ 1 , 2.5e1 ,-0.25E-1 ] }\r\n",
         Value::object({{"a", Value::array({1, 25, -0.025})}})},
        {R"("\u00e9\ud83d\ude00\/\b\f")", Value("\xC3\xA9\xF0\x9F\x98\x80/\b\f")},
        {R"("\ud800x")", Value("\xED\xA0\x80x")},
        {R"({"a":1,"a":2})", Value::object({{"a", 2}})},
        {"123456789012345678901234567890", Value(1.2345678901234568e29)},
        {"1e400", Value(inf)},
        {"-1e400", Value(-inf)},
        {"1e-400", Value(0.0)},
        {"-0.0000e-999999999999999999999", Value(-0.0)},
        {std::string(400, '9'), Value(inf)},
        {"0." + std::string(400, '0') + "1", Value(0.0)},
    };
    for (const Case& c : cases) {
        const ValueJson::ParseResult r = ValueJson::parse(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
        EXPECT_EQ(describe(r.value), describe(c.expected)) << c.text;
    }
}

TEST(ValueJson, MalformedTextIsAnErrorNotACrash) {
    // Besides broken syntax this covers number forms that other languages allow, such as "01",
    // ".5" and "+1", and a second value after a complete one. The length is given for the text
    // with a NUL so that its closing quote is included.
    const std::vector<std::string> cases = {
        "", " ", "{", "[", "[1,]", "[1 2]", "{\"a\"}", "{\"a\":}", "{a:1}", "{\"a\":1,}", "01", "1.", ".5", "-",
        "+1", "1e", "tru", "nul", "NaN", "Infinity", "'a'", "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\u12g4\"",
        std::string("\"a\nb\""), std::string("\"a\0b\"", 5), "[1] 2", "{} {}",
        // Tag records must be exact.
        R"({"$number":"nan"})", R"({"$number":1})", R"({"$undefined":false})", R"({"$undefined":true,"a":1})",
        R"({"a":1,"$b":2})", R"({"$foo":1})", R"({"$":1})",
    };
    for (const std::string& text : cases) {
        ValueJson::ParseResult r;
        // Bad text has to be reported in the result, not by an exception.
        ASSERT_NO_THROW(r = ValueJson::parse(text)) << text;
        EXPECT_FALSE(r.ok()) << "accepted: " << text;
        // The offset may equal the size, one past the last byte.
        EXPECT_LE(r.offset, text.size()) << text;
    }
}

TEST(ValueJson, NestingIsCapped) {
    const int cap = ValueJson::kMaxDepth;
    // Exactly as many levels as are allowed; one more bracket around it below tips it over.
    const std::string deepest = std::string(cap, '[') + std::string(cap, ']');
    EXPECT_TRUE(ValueJson::parse(deepest).ok());
    EXPECT_EQ(ValueJson::stringify(ValueJson::parse(deepest).value), deepest);

    const std::string tooDeep = "[" + deepest + "]";
    EXPECT_EQ(ValueJson::parse(tooDeep).error, "nested too deep");
    // A parser that went down a level for each bracket could run out of stack, so it has to stop
    // at the cap.
    EXPECT_FALSE(ValueJson::parse(std::string(1'000'000, '[')).ok());
    std::string deepRecords;
    for (int i = 0; i < 100'000; ++i) deepRecords += "{\"a\":";
    // This text also lacks its end, so the message shows that the depth was noticed first.
    EXPECT_EQ(ValueJson::parse(deepRecords).error, "nested too deep");
    // A tag record is a level too.
    EXPECT_FALSE(ValueJson::parse(std::string(cap, '[') + R"({"$undefined":true})" + std::string(cap, ']')).ok());

    EXPECT_NO_THROW(ValueJson::stringify(nested(cap)));
    // Writing has the same limit as reading: the cap passes and one level more is refused.
    EXPECT_THROW(ValueJson::stringify(nested(cap + 1)), std::invalid_argument);
    // Written tags count the same way, so what is written can be read.
    Value holdsUndefined = Value::array({Value()});
    // Ends with as many arrays as the cap allows, and the tag for undefined inside them would be
    // one level more.
    for (int i = 1; i < cap; ++i) holdsUndefined = Value::array({holdsUndefined});
    EXPECT_THROW(ValueJson::stringify(holdsUndefined), std::invalid_argument);
}

TEST(ValueJson, RecordContainingItselfIsRefused) {
    const Value record = Value::object({{"name", "loop"}});
    // A Value refers to a shared record, so this puts the record inside itself, even through a
    // const handle.
    record.set("self", record);
    try {
        ValueJson::stringify(record);
        FAIL() << "a record holding itself was written";
    } catch (const std::invalid_argument& e) {
        // The cycle is recognised as such and not merely stopped by the depth limit.
        EXPECT_STREQ(e.what(), "the value contains itself");
    }
    record.asObject().remove("self");  // break the cycle so the record is freed
}

}  // namespace
}  // namespace platform
