/*
 * Keeps properties in the order they were first added, with an index from key to position for
 * lookup. Whatever adds, moves or removes an entry must update both containers together.
 */
#include "platform/value/ValueObject.h"

namespace platform {

ValueObject::ValueObject(std::initializer_list<Entry> entries) {
    // Going through set() means a repeated key keeps its first position and takes the last value.
    for (const Entry& e : entries) set(e.first, e.second);
}

Value ValueObject::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

// The pointer refers into entries_, so adding or removing a property may invalidate it.
Value* ValueObject::find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const Value* ValueObject::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void ValueObject::set(std::string_view key, Value v) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].second = std::move(v);
        return;
    }
    // Must run before the entry is appended, while size() is still the new position.
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(v));
}

bool ValueObject::remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    // Later entries have moved down one place. Removing position 1 of 4 renumbers the two that
    // followed it to 1 and 2.
    for (std::size_t i = pos; i < entries_.size(); ++i) index_.find(entries_[i].first)->second = i;
    return true;
}

void ValueObject::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> ValueObject::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace platform
