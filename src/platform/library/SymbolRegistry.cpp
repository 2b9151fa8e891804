#include "platform/library/SymbolRegistry.h"

namespace platform {

std::shared_ptr<DisplayObject> SymbolRegistry::make(std::string_view symbolName) const {
    auto it = factories_.find(std::string(symbolName));
    return it == factories_.end() ? nullptr : it->second();
}

const std::string* SymbolRegistry::symbolOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : &it->second;
}

}  // namespace platform
