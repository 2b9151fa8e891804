/*
 * Checks that URLVariables turns a query string into a record of values and writes such a record
 * back as a query string. The decode tests feed text through the constructor or decode(), and
 * dump() then writes the record as compact text in the record's own order, so one string
 * comparison covers names, values, nesting and order together. The encode test goes the other way
 * with toString() and decodes the result again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/ScriptError.h"
#include "platform/net/URLVariables.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

using namespace platform;

namespace {

// Strings are quoted and plain values are not, so the text tells "5" from 5. Arrays and objects
// recurse into their items.
std::string dump(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::String: return "\"" + v.asString() + "\"";
    case Value::Kind::Array: {
        std::string out = "[";
        // A length above 1 means something already follows the opening bracket, so a comma is due.
        for (const Value& item : v.asArray()) out.append(out.size() > 1 ? "," : "").append(dump(item));
        return out + "]";
    }
    case Value::Kind::Object: {
        std::string out = "{";
        for (const auto& [key, item] : v.asObject()) out += (out.size() > 1 ? "," : "") + key + ":" + dump(item);
        return out + "}";
    }
    default: return v.toString();
    }
}

TEST(URLVariablesDecode, PairsEscapesAndRepeatedNames) {
    struct Case {
        std::string source;
        std::string expected;
    };
    // Repeated names collect into an array at the place of the first one, so a=1&b=&a=2&a=3 lists
    // a before b. Only the first equals sign splits a pair, and empty stretches between ampersands
    // are skipped.
    const std::vector<Case> cases = {
        {"a=1&b=2", R"({a:"1",b:"2"})"},
        {"name=John+Smith&x=+%2B+", R"({name:"John Smith",x:" + "})"},
        {"q=a%2Bb%26c%3Dd%25", R"({q:"a+b&c=d%"})"},
        {"city=M%C3%BCnchen&lower=%c3%a9", "{city:\"M\xC3\xBCnchen\",lower:\"\xC3\xA9\"}"},
        {"goal=%F0%9F%8E%AF", "{goal:\"\xF0\x9F\x8E\xAF\"}"},
        {"ort=Z\xC3\xBCrich", "{ort:\"Z\xC3\xBCrich\"}"},
        {"%6E%61me=x", R"({name:"x"})"},
        {"a=1&b=&a=2&a=3", R"({a:["1","2","3"],b:""})"},
        {"&&a=1&&b=2&", R"({a:"1",b:"2"})"},
        {"", "{}"},
        {"eq=a=b=c", R"({eq:"a=b=c"})"},
        {"=v&k=", R"({:"v",k:""})"},
        // Malformed escapes and escapes that are not UTF-8 stay as written.
        {"p=100%&q=%G1&r=%4", R"({p:"100%",q:"%G1",r:"%4"})"},
        {"x=%FF%41&y=%C3&z=%C3%A9%E9", "{x:\"%FFA\",y:\"%C3\",z:\"\xC3\xA9%E9\"}"},
        {"s=%ED%A0%80&o=%C0%AF", R"({s:"%ED%A0%80",o:"%C0%AF"})"},
    };
    for (const Case& c : cases) {
        URLVariables vars(c.source);
        EXPECT_EQ(dump(vars.record()), c.expected) << c.source;
    }
}

TEST(URLVariablesDecode, APairWithoutEqualsIsRejectedWholesale) {
    // An escaped equals sign does not split a pair, so %3D alone fails just as a bare name does.
    for (const char* source : {"a", "a=1&b", "a=1&&junk&", "+", "%3D"}) {
        URLVariables vars("keep=1");
        try {
            vars.decode(source);
            ADD_FAILURE() << source << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.name(), "Error");
            EXPECT_EQ(e.errorID(), 2101);
            EXPECT_STREQ(e.what(),
                         "Error #2101: The String passed to URLVariables.decode() must be a URL-encoded query "
                         "string containing name/value pairs.");
        }
        // The a=1 that comes before a bad pair must not be stored either: the record is the one
        // from before the call.
        EXPECT_EQ(dump(vars.record()), R"({keep:"1"})") << source;
    }
}

TEST(URLVariablesDecode, DecodingAgainAddsToTheRecord) {
    URLVariables vars("a=1&b=2");
    vars.decode("a=3&c=4");
    EXPECT_EQ(dump(vars.record()), R"({a:["1","3"],b:"2",c:"4"})");
}

TEST(URLVariablesEncode, EscapesAllButUnreservedAndRoundTrips) {
    URLVariables vars;
    vars.set("msg", "a+b&c=d \xC3\xBC~");
    vars.set("score", 5);
    vars.set("tags", Value::array({"x y", "z"}));
    vars.set("na me", "");
    const std::string encoded = vars.toString();
    EXPECT_EQ(encoded, "msg=a%2Bb%26c%3Dd%20%C3%BC~&score=5&tags=x%20y&tags=z&na%20me=");
    // The number 5 comes back as a string, since a query string carries no types.
    EXPECT_EQ(dump(URLVariables(encoded).record()),
              "{msg:\"a+b&c=d \xC3\xBC~\",score:\"5\",tags:[\"x y\",\"z\"],na me:\"\"}");

    // The encoded text may differ from its source, as a space is written %20 and not +, so the
    // records are compared.
    for (const char* source : {"p=100%&q=%FF", "=&a=1&a=2", "name=John+Smith"}) {
        const URLVariables once(source);
        EXPECT_EQ(dump(URLVariables(once.toString()).record()), dump(once.record())) << source;
    }
}

}  // namespace
