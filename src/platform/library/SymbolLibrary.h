#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

// Every symbol of the movie, read from the library files in assets/movie.
// Definitions never move once loaded: pointers from find/get stay valid for
// the life of the library.
class SymbolLibrary {
public:
    // Loads every *.json in the folder (sorted by file name), merges and
    // validates. On failure nothing of the folder is kept. Throws LibraryError.
    void loadDirectory(const std::string& folder);
    // Parses and merges one file, without the checks between symbols.
    void loadFile(const std::string& path);
    void loadString(const std::string& json, const std::string& fileName);
    // Checks between symbols (unknown children, cycles). Throws LibraryError.
    void validate() const;

    const SymbolDef* find(std::string_view name) const;  // nullptr when absent
    const SymbolDef& get(std::string_view name) const;   // throws LibraryError when absent
    std::vector<std::string> symbolNames() const;         // sorted
    size_t size() const { return symbols_.size(); }

private:
    using SymbolMap = std::map<std::string, SymbolDef, std::less<>>;

    static std::vector<SymbolDef> parseFile(const std::string& path);
    // Moves `defs` into `into`; a name already in this library or in `into` is an error.
    void add(SymbolMap& into, std::vector<SymbolDef> defs) const;
    static void validate(const SymbolMap& a, const SymbolMap& b);

    SymbolMap symbols_;
};

}  // namespace platform
