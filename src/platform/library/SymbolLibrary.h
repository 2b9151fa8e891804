#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

class LibraryIndex;

// Every symbol of the movie, read from the library files in assets/movie.
// Definitions never move once loaded: pointers from find/get stay valid for
// the life of the library.
class SymbolLibrary {
public:
    SymbolLibrary();
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Loads every *.json in the folder (sorted by file name), merges and
    // validates. On failure nothing of the folder is kept. Throws LibraryError.
    //
    // With `indexPath` naming a library index (LibraryIndex) that matches the
    // folder as it is now, into an empty library, nothing is read but the
    // index: each symbol is read from its file when first found, as the index
    // was written after a full check of those very files. Without one, or when
    // it does not match, the folder is read and checked in full.
    void loadDirectory(const std::string& folder, const std::string& indexPath = {});
    // Parses and merges one file, without the checks between symbols.
    void loadFile(const std::string& path);
    void loadString(const std::string& json, const std::string& fileName);
    // Reads every symbol not read yet, then runs the checks between symbols
    // (unknown children, cycles): the full check of a load without an index.
    // Throws LibraryError.
    void validate() const;

    // nullptr when absent. A symbol read on first use that turns out broken
    // (its file changed under the index) is logged once and found absent.
    const SymbolDef* find(std::string_view name) const;
    // Throws LibraryError when absent or broken.
    const SymbolDef& get(std::string_view name) const;
    std::vector<std::string> symbolNames() const;         // sorted
    size_t size() const;
    // Symbols read so far (all of them unless loaded through an index).
    size_t symbolsRead() const;
    // The fingerprint of the classes checked against this library when its
    // index was written (LibraryIndex::checkedClasses); 0 without an index.
    uint64_t checkedClasses() const;

private:
    using SymbolMap = std::map<std::string, SymbolDef, std::less<>>;
    struct Deferred;  // symbols of an index, read on first use

    static std::vector<SymbolDef> parseFile(const std::string& path);
    // Moves `defs` into `into`; a name already in this library or in `into` is an error.
    void add(SymbolMap& into, std::vector<SymbolDef> defs) const;
    static void validate(const std::vector<const SymbolDef*>& a, const SymbolMap& b);
    // The file that defines `name` in this library, or nullptr.
    const std::string* fileOf(std::string_view name) const;
    // Reads the deferred symbol `entry` when not read yet; throws LibraryError
    // when it is broken. Caller holds mutex_.
    const SymbolDef& readDeferred(size_t entry) const;
    std::vector<const SymbolDef*> everySymbol() const;  // reads every deferred symbol

    SymbolMap symbols_;
    std::unique_ptr<Deferred> deferred_;
    mutable std::mutex mutex_;  // guards the reading of deferred symbols
};

}  // namespace platform
