/*
 * Grows an array on writes past its end and joins its elements into text. Joining recurses through
 * Value::toString(), so a per-thread list of the arrays in progress stops it.
 */
#include "platform/value/ValueArray.h"

#include <algorithm>

namespace platform {

void ValueArray::set(std::size_t i, Value v) {
    if (i >= items_.size()) items_.resize(i + 1);
    items_[i] = std::move(v);
}

namespace {

// Arrays being joined on this thread, to cut cycles.
thread_local std::vector<const ValueArray*> joining;

// The destructor removes the entry even if converting an element throws.
struct JoinGuard {
    explicit JoinGuard(const ValueArray* a) { joining.push_back(a); }
    ~JoinGuard() { joining.pop_back(); }
    JoinGuard(const JoinGuard&) = delete;
    JoinGuard& operator=(const JoinGuard&) = delete;
};

}  // namespace

std::string ValueArray::join(std::string_view separator) const {
    // An array a = [1, a] joins as "1,".
    if (std::find(joining.begin(), joining.end(), this) != joining.end()) return {};
    JoinGuard guard(this);
    std::string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += separator;
        if (!items_[i].isNullish()) out += items_[i].toString();
    }
    return out;
}

}  // namespace platform
