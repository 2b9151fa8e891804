/*
 * Keeps symbol definitions in two places: symbols_ holds those parsed up front, Deferred the
 * entries of an index, parsed when first asked for. A load parses into a map of its own and merges
 * it only after its checks, so a throw leaves symbols_ as it was. Lookups try symbols_ first, then
 * the index, where readDeferred fills a slot. mutex_ covers the slots, file handles and read
 * count; symbols_ and the index are read without it, so loads must not overlap lookups.
 */
#include "platform/library/SymbolLibrary.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/library/LibraryError.h"
#include "platform/library/LibraryFolder.h"
#include "platform/library/LibraryIndex.h"
#include "platform/library/LibraryParser.h"
#include "platform/library/LibraryValidator.h"
#include "platform/player/Log.h"

namespace platform {

namespace fs = std::filesystem;

// A slot with neither pointer set has not been read; a parsed symbol sets def, a broken one error,
// and neither is reset afterwards. Slots line up with index->entries(), handles with
// index->files().
struct SymbolLibrary::Deferred {
    struct Slot {  // small: there is one per symbol of the library
        std::unique_ptr<SymbolDef> def;
        std::unique_ptr<LibraryError> error;
    };
    std::unique_ptr<LibraryIndex> index;
    std::vector<Slot> slots;   // one per index entry
    std::vector<int> handles;  // open files, -1 until first needed
    size_t read = 0;

    ~Deferred() {
        for (int fd : handles)
            if (fd >= 0) ::close(fd);
    }
};

// Defined here, where Deferred is a complete type, as unique_ptr needs that to destroy it.
SymbolLibrary::SymbolLibrary() = default;
SymbolLibrary::~SymbolLibrary() = default;

void SymbolLibrary::loadDirectory(const std::string& folder, const std::string& indexPath) {
    if (!indexPath.empty() && symbols_.empty() && !deferred_) {
        if (std::unique_ptr<LibraryIndex> index = LibraryIndex::read(folder, indexPath)) {
            auto deferred = std::make_unique<Deferred>();
            // An index of 300 entries over 12 files gives 300 empty slots and 12 handles at -1; no
            // symbol is parsed yet.
            deferred->slots.resize(index->entries().size());
            deferred->handles.assign(index->files().size(), -1);
            deferred->index = std::move(index);
            deferred_ = std::move(deferred);
            return;
        }
    }
    const std::vector<LibraryFile> files = listLibraryFolder(folder);
    // Everything is checked before any of it joins the library.
    SymbolMap incoming;
    // add also sees what incoming has gathered so far, so a name used in two files of the folder
    // stops the load.
    for (const LibraryFile& file : files) add(incoming, parseFile(file.path));
    validate(everySymbol(), incoming);
    // merge relinks the map nodes without moving the definitions, so pointers handed out earlier
    // stay valid.
    symbols_.merge(incoming);
}

void SymbolLibrary::loadFile(const std::string& path) {
    SymbolMap incoming;
    add(incoming, parseFile(path));
    symbols_.merge(incoming);
}

void SymbolLibrary::loadString(const std::string& json, const std::string& fileName) {
    SymbolMap incoming;
    add(incoming, LibraryParser(fileName).parse(json));
    symbols_.merge(incoming);
}

// Const, yet it fills deferred slots; the first broken symbol ends it with a throw before the
// checks between symbols run.
void SymbolLibrary::validate() const { validate(everySymbol(), {}); }

void SymbolLibrary::validate(const std::vector<const SymbolDef*>& a, const SymbolMap& b) {
    std::vector<const SymbolDef*> all = a;
    all.reserve(a.size() + b.size());
    for (const auto& [name, def] : b) all.push_back(&def);
    LibraryValidator(std::move(all)).validate();
}

std::vector<const SymbolDef*> SymbolLibrary::everySymbol() const {
    std::vector<const SymbolDef*> all;
    all.reserve(size());
    for (const auto& [name, def] : symbols_) all.push_back(&def);
    if (deferred_) {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < deferred_->slots.size(); ++i) all.push_back(&readDeferred(i));
    }
    return all;
}

// Returns the stored definition, throws the stored fault again, or reads the text and keeps
// whichever comes out, so a broken symbol is not parsed twice. Each definition is its own heap
// object, which keeps the returned references valid.
const SymbolDef& SymbolLibrary::readDeferred(size_t entry) const {
    Deferred& d = *deferred_;
    Deferred::Slot& slot = d.slots[entry];
    if (slot.def) return *slot.def;
    if (slot.error) throw *slot.error;
    const LibraryIndex::Entry& e = d.index->entries()[entry];
    const LibraryFile& file = d.index->files()[e.file];
    try {
        // A reference, so the opened handle is kept for the file's other symbols until Deferred is
        // destroyed.
        int& fd = d.handles[e.file];
        if (fd < 0) fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw LibraryError(file.path, std::string(e.name), "", "cannot open the file");
        std::string text(e.length, '\0');
        // pread takes its own offset, so symbols can be read in any order; a short read, as from a
        // file that has shrunk, is a fault.
        if (::pread(fd, text.data(), e.length, off_t(e.offset)) != ssize_t(e.length))
            throw LibraryError(file.path, std::string(e.name), "", "cannot read the symbol from the file");
        slot.def = std::make_unique<SymbolDef>(LibraryParser(file.path).parseSymbolText(e.name, text));
        ++d.read;
        return *slot.def;
    } catch (const LibraryError& error) {
        slot.error = std::make_unique<LibraryError>(error);
        throw;
    }
}

const std::string* SymbolLibrary::fileOf(std::string_view name) const {
    if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second.file;
    if (deferred_)
        if (const long entry = deferred_->index->find(name); entry >= 0)
            return &deferred_->index->files()[deferred_->index->entries()[size_t(entry)].file].path;
    return nullptr;
}

const SymbolDef* SymbolLibrary::find(std::string_view name) const {
    if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second;
    if (!deferred_) return nullptr;
    const long entry = deferred_->index->find(name);
    if (entry < 0) return nullptr;
    std::lock_guard lock(mutex_);
    // Looked at before the read, so only the call that discovers the fault logs it.
    const bool firstTime = !deferred_->slots[size_t(entry)].error;
    try {
        return &readDeferred(size_t(entry));
    } catch (const LibraryError& e) {
        if (firstTime) Log::error(std::string("movie library: ") + e.what());
        return nullptr;
    }
}

// find gives null for a missing and for a broken symbol alike; the index tells them apart. find
// has released mutex_ before it is taken again here.
const SymbolDef& SymbolLibrary::get(std::string_view name) const {
    if (const SymbolDef* def = find(name)) return *def;
    if (deferred_)
        if (const long entry = deferred_->index->find(name); entry >= 0) {
            std::lock_guard lock(mutex_);
            return readDeferred(size_t(entry));  // throws its fault
        }
    throw LibraryError("", std::string(name), "", "no such symbol in the library");
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(size());
    for (const auto& [name, def] : symbols_) names.push_back(name);
    if (deferred_) {
        for (const LibraryIndex::Entry& e : deferred_->index->entries()) names.emplace_back(e.name);
        // Both halves must be sorted: A, D from symbols_ and B, C from the index become A, B, C,
        // D, with the middle at 2.
        std::inplace_merge(names.begin(), names.begin() + std::ptrdiff_t(symbols_.size()), names.end());
    }
    return names;
}

size_t SymbolLibrary::size() const {
    return symbols_.size() + (deferred_ ? deferred_->index->entries().size() : 0);
}

// With 5 symbols in symbols_ and 7 of 300 deferred ones read, this gives 12 while size gives 305.
size_t SymbolLibrary::symbolsRead() const {
    std::lock_guard lock(mutex_);
    return symbols_.size() + (deferred_ ? deferred_->read : 0);
}

uint64_t SymbolLibrary::checkedClasses() const {
    return deferred_ ? deferred_->index->checkedClasses() : 0;
}

std::vector<SymbolDef> SymbolLibrary::parseFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw LibraryError(path, "is a folder, not a library file");
    if (!fs::exists(path, ec)) throw LibraryError(path, "file not found");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw LibraryError(path, "cannot open the file");
    const std::streamoff size = in.tellg();
    if (size < 0) throw LibraryError(path, "cannot read the file");
    in.seekg(0);
    // Room behind the text lets the parser read it where it is.
    std::string text;
    text.reserve(size_t(size) + LibraryParser::kPadding);
    text.resize(size_t(size));
    if (!in.read(text.data(), size) || in.gcount() != size) throw LibraryError(path, "cannot read the file");
    return LibraryParser(path).parse(text);
}

void SymbolLibrary::add(SymbolMap& into, std::vector<SymbolDef> defs) const {
    // These names are checked before the first definition moves, so a clash leaves `into`
    // untouched.
    for (const SymbolDef& def : defs) {
        const std::string* earlier = fileOf(def.name);
        if (auto it = into.find(def.name); !earlier && it != into.end()) earlier = &it->second.file;
        if (earlier)
            throw LibraryError(def.file, def.name, "",
                               "already defined in " + *earlier + "; a name may be used once");
    }
    for (SymbolDef& def : defs) {
        std::string name = def.name;
        into.emplace(std::move(name), std::move(def));
    }
}

}  // namespace platform
