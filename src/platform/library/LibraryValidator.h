#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

// Checks between symbols of a merged library: every child names a symbol of
// the library, and no symbol contains itself through its children (building
// it would never end). Throws LibraryError naming file, symbol and field.
class LibraryValidator {
public:
    explicit LibraryValidator(std::vector<const SymbolDef*> symbols);

    void validate() const;

private:
    const SymbolDef* find(std::string_view name) const;
    void checkReferences() const;
    void checkCycles() const;
    static std::string childField(const SymbolDef& def, size_t child);

    std::vector<const SymbolDef*> symbols_;  // sorted by name
};

}  // namespace platform
