#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library/LibraryFolder.h"

namespace platform {

class SymbolRegistry;

// Where every symbol of a library folder lies in its files, written at build
// time after a full read and check of the folder. With it, start-up reads one
// small file instead of every symbol: a symbol is read from its file when it is
// first used. An index only counts while every file of the folder is the one it
// was written from (same names, sizes and change times); the JSON stays the
// source, and a folder changed since the index was written is read in full.
class LibraryIndex {
public:
    struct Entry {
        std::string_view name;
        uint32_t file = 0;       // into files()
        uint64_t offset = 0;     // of the symbol's object in its file
        uint32_t length = 0;
    };

    // Reads and checks the whole folder as a load without an index does, then
    // writes the index to `indexPath` (through a temporary file and a rename).
    // On a fault of the library the old index is removed and LibraryError
    // thrown, so the game reads the folder in full and reports the fault.
    // With `classes`, they are checked against the library too (RegistryCheck)
    // and, when they pass, the index says so with their fingerprint.
    static void write(const std::string& folder, const std::string& indexPath,
                      const SymbolRegistry* classes = nullptr);

    // The index at `indexPath` when it describes `folder` as it is now;
    // nullptr when it is missing, damaged, of another folder or out of date.
    static std::unique_ptr<LibraryIndex> read(const std::string& folder, const std::string& indexPath);

    const std::vector<LibraryFile>& files() const { return files_; }
    const std::vector<Entry>& entries() const { return entries_; }  // sorted by name
    // Index of the entry named `name` in entries(), or -1.
    long find(std::string_view name) const;
    // Fingerprint of the classes that passed the check against these files
    // when the index was written; 0 for none.
    uint64_t checkedClasses() const { return checkedClasses_; }

private:
    std::string data_;  // the index file; entries point into it
    std::vector<LibraryFile> files_;
    std::vector<Entry> entries_;
    uint64_t checkedClasses_ = 0;
};

}  // namespace platform
