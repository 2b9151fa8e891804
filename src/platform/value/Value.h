#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

class ValueArray;
class ValueObject;

// A script value: undefined, null, Boolean, Number, String, Array or Object.
// Primitives are copied; Array and Object are shared records, so copying a
// Value that holds one shares it (identity, not contents).
class Value {
public:
    // Alternatives are stored in this order.
    enum class Kind { Undefined, Null, Boolean, Number, String, Array, Object };

    Value() = default;                       // undefined
    Value(std::nullptr_t) : data_(NullTag{}) {}

    template <typename T>
        requires std::same_as<T, bool>       // no pointer or number -> bool
    Value(T b) : data_(b) {}

    template <typename T>
        requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                 !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
    Value(T n) : data_(static_cast<double>(n)) {}

    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    // A null record pointer gives a null Value.
    Value(std::shared_ptr<ValueArray> a);
    Value(std::shared_ptr<ValueObject> o);

    static Value null() { return Value(nullptr); }
    static Value array();                    // a new empty Array
    static Value array(std::initializer_list<Value> items);
    static Value object();                   // a new empty Object
    static Value object(std::initializer_list<std::pair<std::string, Value>> entries);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    static const char* kindName(Kind k);

    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return kind() <= Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Exact-kind accessors; throw std::logic_error on another kind. The
    // records are shared and stay mutable through a const Value.
    bool asBool() const;
    double asNumber() const;
    const std::string& asString() const;
    ValueArray& asArray() const;
    ValueObject& asObject() const;
    const std::shared_ptr<ValueArray>& arrayPtr() const;
    const std::shared_ptr<ValueObject>& objectPtr() const;

    // Script conversions.
    double toNumber() const;
    bool toBoolean() const;
    std::string toString() const;
    int32_t toInt() const;                   // int(v)
    uint32_t toUint() const;                 // uint(v)

    // Object properties: a missing key, or a read on a non-Object, gives
    // undefined. set() throws std::logic_error on a non-Object.
    Value get(std::string_view key) const;
    void set(std::string_view key, Value v) const;

    // Array elements: reads past the end (or on a non-Array) give undefined;
    // writes past the end grow the array with undefined. set() and push()
    // throw std::logic_error on a non-Array.
    Value at(std::size_t index) const;
    void set(std::size_t index, Value v) const;
    void push(Value v) const;

    // ==
    static bool looseEquals(const Value& a, const Value& b);
    // ===
    static bool strictEquals(const Value& a, const Value& b);

private:
    struct NullTag {};
    using Data = std::variant<std::monostate, NullTag, bool, double, std::string,
                              std::shared_ptr<ValueArray>, std::shared_ptr<ValueObject>>;

    [[noreturn]] void wrongKind(Kind wanted) const;

    Data data_;
};

}  // namespace platform
