/*
 * Maps symbol names to factories and keeps side tables for checking the registry against the
 * library. Class and row registrations both go through bind, where the later one wins and the name
 * is noted in twice_. make runs the factory, and fingerprint condenses the tables into one number.
 */
#include "platform/library/SymbolRegistry.h"

#include <algorithm>

#include "platform/display/MovieClip.h"

namespace platform {

void SymbolRegistry::bind(const std::string& symbolName, Factory factory) {
    // try_emplace leaves factory unmoved when the name exists, so it can still be moved below.
    auto [it, fresh] = factories_.try_emplace(symbolName, std::move(factory));
    if (fresh) return;
    it->second = std::move(factory);
    twice_.push_back(symbolName);
    plain_.erase(symbolName);
    std::erase(classes_, symbolName);
}

void SymbolRegistry::addRow(const PlainClip& row) {
    // bind comes first, as on a repeated name it erases the plain_ row.
    bind(row.symbol, [row] { return std::shared_ptr<DisplayObject>(row.make()); });
    plain_[row.symbol] = row;
}

void SymbolRegistry::add(const std::vector<PlainClip>& rows) {
    for (const PlainClip& row : rows) addRow(row);
}

std::shared_ptr<DisplayObject> SymbolRegistry::make(std::string_view symbolName) const {
    auto it = factories_.find(std::string(symbolName));
    return it == factories_.end() ? nullptr : it->second();
}

uint64_t SymbolRegistry::fingerprint() const {
    if (!twice_.empty()) return 0;
    std::vector<std::string> parts;
    for (const auto& [type, symbol] : names_) parts.push_back(symbol + "=" + type.name());
    for (const auto& [symbol, row] : plain_) {
        std::string part = symbol + ":";
        for (const FrameMove& move : row.moves) part += std::to_string(move.frame) + " " + move.describe() + ";";
        parts.push_back(std::move(part));
    }
    // names_ has no fixed order; sorting keeps the hash independent of it.
    std::sort(parts.begin(), parts.end());
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const std::string& part : parts)
        for (const char c : part + "\n") hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    // 0 is kept for a symbol bound twice.
    return hash ? hash : 1;
}

const std::string* SymbolRegistry::symbolOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : &it->second;
}

}  // namespace platform
