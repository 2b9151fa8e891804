#include "platform/library/SymbolRegistry.h"

#include <algorithm>

#include "platform/display/MovieClip.h"

namespace platform {

void SymbolRegistry::bind(const std::string& symbolName, Factory factory) {
    auto [it, fresh] = factories_.try_emplace(symbolName, std::move(factory));
    if (fresh) return;
    it->second = std::move(factory);
    twice_.push_back(symbolName);
    plain_.erase(symbolName);
    std::erase(classes_, symbolName);
}

void SymbolRegistry::addRow(const PlainClip& row) {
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

const std::string* SymbolRegistry::symbolOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : &it->second;
}

}  // namespace platform
