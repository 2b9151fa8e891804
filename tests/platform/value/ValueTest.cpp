/*
 * Pins down the script-like rules of Value and of the ValueArray and ValueObject records behind
 * it: construction, conversion, equality, sharing and key order. The as...() accessors demand the
 * exact kind and throw otherwise, while the to...() methods convert from other kinds. The
 * conversion and equality tests walk tables whose rows rely on plain C++ literals turning into
 * Value implicitly, so a change to the constructors affects those rows too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/value/Value.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// C++ converts a pointer to bool by itself, so an unguarded bool constructor would accept a stray
// pointer and store true.
static_assert(!std::is_convertible_v<int*, Value>, "pointers must not turn into Boolean");
// Without an implicit way back to bool, a Value cannot slip into arithmetic or a bool parameter;
// callers have to choose toBoolean() or asBool().
static_assert(!std::is_convertible_v<Value, bool>);

// A string literal decays to a pointer, and C++ prefers pointer to bool over building a
// std::string, so the "text" row guards against a Boolean. Empty shared pointers have to give
// Null, not an Array or Object with no record behind it.
TEST(Value, ConstructorsPickTheRightKind) {
    using K = Value::Kind;
    struct Case {
        Value v;
        K kind;
    };
    const std::vector<Case> cases = {
        {Value(), K::Undefined},
        {Value::null(), K::Null},
        {Value(nullptr), K::Null},
        {Value(std::shared_ptr<ValueArray>()), K::Null},
        {Value(std::shared_ptr<ValueObject>()), K::Null},
        {Value(true), K::Boolean},
        {Value(1), K::Number},
        {Value(1u), K::Number},
        {Value(int64_t{1} << 40), K::Number},
        {Value(std::size_t{3}), K::Number},
        {Value(1.5), K::Number},
        {Value("text"), K::String},
        {Value(std::string("text")), K::String},
        {Value::array(), K::Array},
        {Value::object(), K::Object},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].v.kind(), cases[i].kind) << "case " << i;

    // 1 << 40 does not fit in 32 bits but is exact in a double, so a constructor that narrows to
    // int would show here.
    EXPECT_EQ(Value(int64_t{1} << 40).asNumber(), 1099511627776.0);
    EXPECT_EQ(Value(-7).asNumber(), -7);
    EXPECT_TRUE(Value().isNullish());
    EXPECT_TRUE(Value::null().isNullish());
    // Nullish covers undefined and null; 0 is false as a boolean but is still a real value.
    EXPECT_FALSE(Value(0).isNullish());
}

// No accessor converts: "1" is refused by asNumber() although it reads as a number. Writes are as
// strict, so set() on a Number and push() on an Object throw, unlike get() and at(), which answer
// undefined on a wrong kind.
TEST(Value, AccessorsRejectOtherKinds) {
    EXPECT_THROW(Value("1").asNumber(), std::logic_error);
    EXPECT_THROW(Value(1).asString(), std::logic_error);
    EXPECT_THROW(Value(0).asBool(), std::logic_error);
    EXPECT_THROW(Value::object().asArray(), std::logic_error);
    EXPECT_THROW(Value::null().asObject(), std::logic_error);
    EXPECT_THROW(Value(1).set("k", 2), std::logic_error);
    EXPECT_THROW(Value::object().push(1), std::logic_error);
}

TEST(Value, ToNumber) {
    struct Case {
        Value v;
        double out;  // NaN means the result must be NaN
    };
    // The array rows match a conversion through the array's text: {5} gives "5" and then 5, an
    // empty array or {null} gives "" and then 0, and {1, 2} gives "1,2", which is no number.
    // Undefined is NaN but null is 0.
    const std::vector<Case> cases = {
        {Value(), nan},
        {Value::null(), 0},
        {true, 1},
        {false, 0},
        {-2.5, -2.5},
        {" 12 ", 12},
        {"", 0},
        {"0x1A", 26},
        {"12px", nan},
        {Value::array(), 0},
        {Value::array({5}), 5},
        {Value::array({" 7 "}), 7},
        {Value::array({Value::array({3})}), 3},
        {Value::array({Value::null()}), 0},
        {Value::array({1, 2}), nan},
        {Value::object(), nan},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        double got = cases[i].v.toNumber();
        // NaN is not equal to itself, so EXPECT_EQ would fail even on a correct result.
        if (std::isnan(cases[i].out)) EXPECT_TRUE(std::isnan(got)) << "case " << i;
        else EXPECT_EQ(got, cases[i].out) << "case " << i;
    }
    // The integer forms drop the fraction, turn NaN into 0 and wrap negatives modulo 2^32: -1
    // becomes 4294967296 - 1.
    EXPECT_EQ(Value("3.9").toInt(), 3);
    EXPECT_EQ(Value().toInt(), 0);
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
}

TEST(Value, ToBoolean) {
    struct Case {
        Value v;
        bool out;
    };
    // A string is false just when it is empty, so "0" and "false" are true even though "0" loosely
    // equals false. Arrays and objects are true even when empty.
    const std::vector<Case> cases = {
        {Value(), false}, {Value::null(), false}, {false, false}, {true, true},
        {0, false},       {-0.0, false},          {nan, false},   {0.1, true},
        {"", false},      {"0", true},            {"false", true},
        {Value::array(), true}, {Value::object(), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].v.toBoolean(), cases[i].out) << "case " << i;
}

TEST(Value, ToString) {
    struct Case {
        Value v;
        std::string out;
    };
    // Undefined and null have names of their own at the top level but become empty text inside an
    // array. A nested array adds its own commas, so {2, 3} within the long row reads as two more
    // items.
    const std::vector<Case> cases = {
        {Value(), "undefined"},
        {Value::null(), "null"},
        {true, "true"},
        {false, "false"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {"hi", "hi"},
        {Value::object(), "[object Object]"},
        {Value::array(), ""},
        {Value::array({Value()}), ""},
        {Value::array({1, Value::null(), Value(), "a", Value::array({2, 3}), true, 1.5}),
         "1,,,a,2,3,true,1.5"},
        {Value::array({Value::object()}), "[object Object]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.toString(), c.out);

    Value self = Value::array({1, 2});
    // The array now holds itself as its third item. Both toString() and join() must notice the
    // cycle and write nothing for that item, or they would recurse without end.
    self.push(self);
    EXPECT_EQ(self.toString(), "1,2,");
    EXPECT_EQ(self.asArray().join(" - "), "1 - 2 - ");
    self.asArray().clear();  // break the cycle so the record is freed
}

TEST(Value, LooseAndStrictEquality) {
    // Arrays and objects are equal by identity, so a row that expects equality needs the same
    // record on both sides; two Value::array() calls make two different ones.
    const Value arr = Value::array();
    const Value obj = Value::object();
    struct Case {
        Value a, b;
        bool loose, strict;
    };
    // Mixed kinds compare as numbers: true matches "1" but not "true", which is NaN. Two strings
    // compare as text, so "1" differs from "1.0" while the number 1 equals it. Null and undefined
    // equal each other, but not 0, false or "".
    const std::vector<Case> cases = {
        {Value(), Value(), true, true},
        {Value::null(), Value::null(), true, true},
        {Value::null(), Value(), true, false},
        {Value::null(), 0, false, false},
        {Value::null(), false, false, false},
        {Value(), false, false, false},
        {Value(), "", false, false},
        {Value(), nan, false, false},
        {"", 0, true, false},
        {"0x1A", 26, true, false},
        {" 12 ", 12, true, false},
        {"junk", nan, false, false},
        {1, "1.0", true, false},
        {1, 1.0, true, true},
        {0.0, -0.0, true, true},
        {nan, nan, false, false},
        {"NaN", nan, false, false},
        {"a", "a", true, true},
        {"1", "1.0", false, false},
        {true, "1", true, false},
        {true, "true", false, false},
        {false, "", true, false},
        {false, "0", true, false},
        {true, 1, true, false},
        {true, 2, false, false},
        {true, true, true, true},
        {true, false, false, false},
        {Value::array(), Value::array(), false, false},
        {arr, arr, true, true},
        {obj, obj, true, true},
        {Value::object(), Value::object(), false, false},
        {arr, Value::object(), false, false},
        {Value::array({5}), "5", true, false},
        {Value::array({5}), 5, true, false},
        {Value::array({1, 2}), "1,2", true, false},
        {Value::array(), false, true, false},
        {Value::array(), 0, true, false},
        {Value::array(), Value::null(), false, false},
        {Value::array(), Value(), false, false},
        {obj, "[object Object]", true, false},
        {obj, true, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Value::looseEquals(c.a, c.b), c.loose) << "case " << i << ": " << c.a.toString() << " == " << c.b.toString();
        // Swapping the operands catches a rule that handles a pair of kinds in one order only.
        EXPECT_EQ(Value::looseEquals(c.b, c.a), c.loose) << "case " << i << " swapped";
        EXPECT_EQ(Value::strictEquals(c.a, c.b), c.strict) << "case " << i << ": " << c.a.toString() << " === " << c.b.toString();
        EXPECT_EQ(Value::strictEquals(c.b, c.a), c.strict) << "case " << i << " swapped";
    }
}

TEST(Value, ArraysAndObjectsAreShared) {
    Value a = Value::array({1});
    // Copying a Value copies a reference to the record, so what is written through alias shows up
    // in a.
    Value alias = a;
    alias.push(2);
    // Writing past the end grows the array: index 4 on two items gives size 5, with undefined at 2
    // and 3, hence the bare commas below.
    alias.set(4, "x");
    EXPECT_EQ(a.asArray().size(), 5u);
    EXPECT_EQ(a.toString(), "1,2,,,x");
    EXPECT_TRUE(a.at(2).isUndefined());
    EXPECT_TRUE(a.at(99).isUndefined());
    EXPECT_EQ(a.at(1).asNumber(), 2);

    Value o = Value::object({{"hp", 10}});
    Value holder = Value::object();
    holder.set("target", o);
    // get() returns a Value that still refers to o's record, so a write through this temporary
    // reaches o.
    holder.get("target").set("hp", 3);
    EXPECT_EQ(o.get("hp").asNumber(), 3);
    EXPECT_TRUE(Value::strictEquals(holder.get("target"), o));

    // Copying the record itself makes an independent one.
    Value copy(std::make_shared<ValueArray>(a.asArray()));
    copy.push(9);
    // The size is still 5 after both the push to the copy and the earlier read at index 99, so
    // reading out of range does not grow the array.
    EXPECT_EQ(a.asArray().size(), 5u);
    EXPECT_FALSE(Value::looseEquals(copy, a));
}

TEST(Value, PropertyReadsOnWrongKindsAreUndefined) {
    Value o = Value::object({{"a", 1}});
    EXPECT_EQ(o.get("a").asNumber(), 1);
    EXPECT_TRUE(o.get("missing").isUndefined());
    EXPECT_TRUE(Value(5).get("a").isUndefined());
    EXPECT_TRUE(Value::null().get("a").isUndefined());
    // Keys and indexes do not stand in for each other: "0" does not reach an array item, and index
    // 0 does not reach an object's entry.
    EXPECT_TRUE(Value::array({1}).get("0").isUndefined());
    EXPECT_TRUE(o.at(0).isUndefined());
    EXPECT_TRUE(Value("abc").at(0).isUndefined());

    // Keys from any string type, and a literal 0 still means an index.
    const std::string key = "b";
    o.set(key, 2);
    o.set(std::string_view("c"), 3);
    EXPECT_EQ(o.asObject().keys(), (std::vector<std::string>{"a", "b", "c"}));
    Value list = Value::array();
    // A literal 0 is also a null pointer constant, so an overload taking a character pointer could
    // compete with the index one here.
    list.set(0, "first");
    EXPECT_EQ(list.at(0).asString(), "first");
}

TEST(ValueObject, KeepsInsertionOrder) {
    ValueObject o;
    o.set("z", 1);
    o.set("a", 2);
    o.set("m", 3);
    o.set("a", 20);  // overwrite keeps its place
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(o.get("a").asNumber(), 20);

    // remove() tells whether the key was there. Taking out the first entry moves the later ones
    // forward, so a stored position for "a" or "m" would have to follow.
    EXPECT_TRUE(o.remove("z"));
    EXPECT_FALSE(o.remove("z"));
    o.set("z", 4);  // re-added at the end
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"a", "m", "z"}));

    // Lookups still land on the right entries after the shift.
    EXPECT_EQ(o.get("a").asNumber(), 20);
    EXPECT_EQ(o.get("m").asNumber(), 3);
    EXPECT_EQ(o.get("z").asNumber(), 4);
    EXPECT_FALSE(o.has("q"));
    // find() gives a null pointer for a missing key, otherwise a pointer to the stored value
    // itself; writing through it changes the entry, even its kind, and keeps its place.
    EXPECT_EQ(o.find("q"), nullptr);
    *o.find("m") = "changed";
    EXPECT_EQ(o.get("m").asString(), "changed");

    std::vector<std::string> iterated;
    // Iteration must follow the same order as keys(), including the re-added "z" at the end.
    for (const auto& [key, value] : o) iterated.push_back(key + "=" + value.toString());
    EXPECT_EQ(iterated, (std::vector<std::string>{"a=20", "m=changed", "z=4"}));
    EXPECT_EQ(o.size(), 3u);
}

}  // namespace
}  // namespace platform
