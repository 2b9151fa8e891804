#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace platform {

// The Object record: string keys in insertion order. Setting an existing key
// keeps its place; removing a key and setting it again moves it to the end.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    ValueObject() = default;
    ValueObject(std::initializer_list<Entry> entries);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool has(std::string_view key) const { return index_.find(key) != index_.end(); }
    Value get(std::string_view key) const;                // missing -> undefined
    Value* find(std::string_view key);                    // missing -> nullptr
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value v);
    bool remove(std::string_view key);                    // false if it was missing
    void clear();

    std::vector<std::string> keys() const;

    // Entries in insertion order.
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace platform
