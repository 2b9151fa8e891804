#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace platform {

// The Array record: a dense list of values. Held by Value through a
// shared_ptr, so every copy of that Value sees the same elements.
class ValueArray {
public:
    ValueArray() = default;
    ValueArray(std::initializer_list<Value> items) : items_(items) {}
    explicit ValueArray(std::vector<Value> items) : items_(std::move(items)) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void resize(std::size_t n) { items_.resize(n); }   // new slots are undefined
    void push(Value v) { items_.push_back(std::move(v)); }
    void clear() { items_.clear(); }

    // Unchecked access.
    Value& operator[](std::size_t i) { return items_[i]; }
    const Value& operator[](std::size_t i) const { return items_[i]; }

    // Past the end reads undefined; writing past the end grows with undefined.
    Value get(std::size_t i) const { return i < items_.size() ? items_[i] : Value(); }
    void set(std::size_t i, Value v);

    // Elements converted with toString and joined; null and undefined
    // elements are empty, and an array nested inside itself joins as empty.
    std::string join(std::string_view separator = ",") const;

    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Value> items_;
};

}  // namespace platform
