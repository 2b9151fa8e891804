/*
 * Converts, compares and gives access to a script value held in a variant. The "as" accessors
 * demand the exact kind and throw through wrongKind(), while the "to" conversions accept every
 * kind. Number parsing and 32-bit wrapping are left to Convert and number printing to
 * NumberFormat. Arrays become text through ValueArray::join(), which calls toString() on the
 * elements in turn.
 */
#include "platform/value/Value.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {

Value::Value(std::shared_ptr<ValueArray> a) {
    // Storing a null pointer as the null kind means construction never yields an Array without a
    // record, which asArray() would dereference.
    if (a) data_ = std::move(a);
    else data_ = NullTag{};
}

Value::Value(std::shared_ptr<ValueObject> o) {
    if (o) data_ = std::move(o);
    else data_ = NullTag{};
}

Value Value::array() { return Value(std::make_shared<ValueArray>()); }

Value Value::array(std::initializer_list<Value> items) { return Value(std::make_shared<ValueArray>(items)); }

Value Value::object() { return Value(std::make_shared<ValueObject>()); }

Value Value::object(std::initializer_list<std::pair<std::string, Value>> entries) {
    return Value(std::make_shared<ValueObject>(entries));
}

const char* Value::kindName(Kind k) {
    switch (k) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return "Boolean";
    case Kind::Number: return "Number";
    case Kind::String: return "String";
    case Kind::Array: return "Array";
    case Kind::Object: return "Object";
    }
    return "?";
}

// Does not return, so the accessors can go straight on to std::get after their check. The message
// reads like "Value: expected Array, got null".
void Value::wrongKind(Kind wanted) const {
    throw std::logic_error(std::string("Value: expected ") + kindName(wanted) + ", got " + kindName(kind()));
}

bool Value::asBool() const {
    if (!isBool()) wrongKind(Kind::Boolean);
    return std::get<bool>(data_);
}

// Does no conversion: the string "5" throws here, whereas toNumber() gives 5.
double Value::asNumber() const {
    if (!isNumber()) wrongKind(Kind::Number);
    return std::get<double>(data_);
}

const std::string& Value::asString() const {
    if (!isString()) wrongKind(Kind::String);
    return std::get<std::string>(data_);
}

// The kind check happens in arrayPtr(). The reference stays valid only while some owner still
// holds the record.
ValueArray& Value::asArray() const { return *arrayPtr(); }

ValueObject& Value::asObject() const { return *objectPtr(); }

const std::shared_ptr<ValueArray>& Value::arrayPtr() const {
    if (!isArray()) wrongKind(Kind::Array);
    return std::get<std::shared_ptr<ValueArray>>(data_);
}

const std::shared_ptr<ValueObject>& Value::objectPtr() const {
    if (!isObject()) wrongKind(Kind::Object);
    return std::get<std::shared_ptr<ValueObject>>(data_);
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Number: return std::get<double>(data_);
    case Kind::String: return Convert::stringToNumber(std::get<std::string>(data_));
    // An array converts through its joined text: an empty one gives "" and so 0, [7] gives 7, and
    // [1, 2] gives "1,2", which is NaN.
    case Kind::Array: return Convert::stringToNumber(asArray().join());
    case Kind::Object: return std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool Value::toBoolean() const {
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Boolean: return std::get<bool>(data_);
    case Kind::Number: {
        double d = std::get<double>(data_);
        // NaN differs from 0, so it needs its own test to count as false.
        return d != 0 && !std::isnan(d);
    }
    // Only the length counts, so "0" and "false" are both true.
    case Kind::String: return !std::get<std::string>(data_).empty();
    case Kind::Array:
    case Kind::Object: return true;
    }
    return false;
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return std::get<bool>(data_) ? "true" : "false";
    case Kind::Number: return NumberFormat::toString(std::get<double>(data_));
    case Kind::String: return std::get<std::string>(data_);
    // Nested arrays flatten in the text, as [1, [2, 3]] becomes "1,2,3".
    case Kind::Array: return asArray().join();
    case Kind::Object: return "[object Object]";
    }
    return {};
}

// Every kind passes through toNumber() first, so the string "0x1F" gives 31 and a NaN result ends
// as 0.
int32_t Value::toInt() const { return Convert::toInt32(toNumber()); }

uint32_t Value::toUint() const { return Convert::toUint32(toNumber()); }

Value Value::get(std::string_view key) const {
    return isObject() ? asObject().get(key) : Value();
}

// Can be const because it changes the shared record, not this Value; every copy holding that
// record sees the new property.
void Value::set(std::string_view key, Value v) const { asObject().set(key, std::move(v)); }

Value Value::at(std::size_t index) const {
    return isArray() ? asArray().get(index) : Value();
}

void Value::set(std::size_t index, Value v) const { asArray().set(index, std::move(v)); }

void Value::push(Value v) const { asArray().push(std::move(v)); }

bool Value::strictEquals(const Value& a, const Value& b) {
    // Different kinds are never strictly equal, so null and undefined differ here although
    // looseEquals() treats them as equal.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Kind::Undefined:
    case Kind::Null: return true;
    case Kind::Boolean: return std::get<bool>(a.data_) == std::get<bool>(b.data_);
    // Plain double comparison: NaN is not equal to itself, and 0 equals -0.
    case Kind::Number: return std::get<double>(a.data_) == std::get<double>(b.data_);
    case Kind::String: return std::get<std::string>(a.data_) == std::get<std::string>(b.data_);
    // Compares the record pointers, so two separate arrays with the same elements are unequal.
    case Kind::Array: return a.arrayPtr() == b.arrayPtr();
    case Kind::Object: return a.objectPtr() == b.objectPtr();
    }
    return false;
}

bool Value::looseEquals(const Value& a, const Value& b) {
    if (a.kind() == b.kind()) return strictEquals(a, b);
    // Null and undefined equal each other and nothing else, so null == 0 and null == false are
    // both false. Settling this first keeps them out of the numeric conversions below.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();

    // Booleans compare as 0 or 1.
    if (a.isBool()) return looseEquals(Value(a.toNumber()), b);
    // The recursion ends because the boolean is now a number: "1" == true becomes "1" == 1, which
    // is true.
    if (b.isBool()) return looseEquals(a, Value(b.toNumber()));

    // Text that is not a number becomes NaN and so equals no number, while 5 == " 5 " is true.
    if (a.isNumber() && b.isString()) return a.asNumber() == b.toNumber();
    if (a.isString() && b.isNumber()) return a.toNumber() == b.asNumber();

    // A record against a primitive compares through the record's string form;
    // two different kinds of record are never the same record.
    bool aRecord = a.isArray() || a.isObject();
    bool bRecord = b.isArray() || b.isObject();
    if (aRecord && bRecord) return false;
    // [5] == 5 turns into "5" == 5 and is true. The record is now a string and the other side a
    // string or number, so the next call settles it.
    if (aRecord) return looseEquals(Value(a.toString()), b);
    return looseEquals(a, Value(b.toString()));
}

}  // namespace platform
