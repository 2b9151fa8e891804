/*
 * Builds and reads a binary table that tells, for each symbol name, which file holds it and at
 * which bytes. Writing parses and validates the whole folder first, then stores the folder, the
 * file stamps and the symbols in one fixed order. Reading takes the fields in that same order and
 * gives nullptr at the first mismatch, so a change to one side needs the same change on the other.
 */
#include "platform/library/LibraryIndex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/library/LibraryError.h"
#include "platform/library/LibraryParser.h"
#include "platform/library/RegistryCheck.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Leads the index file; a file that starts otherwise is refused before more of it is read.
constexpr char kIndexMagic[8] = {'L', 'S', 'M', 'O', 'V', 'I', 'X', '2'};

// The folder as the index names it: absolute and without "." or "..".
std::string indexedFolder(const std::string& folder) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    return ec ? std::string() : canonical.string();
}

// Collects the index in memory. Numbers go out in the machine's own byte order and IndexReader
// copies them straight back, so writer and reader must share that order.
class IndexWriter {
public:
    void u32(uint32_t v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void u64(uint64_t v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void text(std::string_view s) {
        u32(uint32_t(s.size()));
        bytes_.append(s);
    }
    void raw(const void* p, size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads the index; every read is bounds-checked, so a damaged file fails.
class IndexReader {
public:
    explicit IndexReader(std::string_view bytes) : bytes_(bytes) {}
    bool u32(uint32_t& v) { return take(&v, sizeof v); }
    bool u64(uint64_t& v) { return take(&v, sizeof v); }
    bool text(std::string_view& s) {
        uint32_t n = 0;
        // Compared with the bytes left instead of adding to pos_, where a sum could wrap. pos_
        // does not pass the size, so the subtraction cannot wrap either.
        if (!u32(n) || n > bytes_.size() - pos_) return false;
        s = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool take(void* out, size_t n) {
        if (n > bytes_.size() - pos_) return false;
        std::memcpy(out, bytes_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

std::string readFileBytes(const std::string& path) {
    // Opened at the end so that tellg gives the size. An empty result stands for a missing, empty
    // or unreadable file alike.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::string bytes(size_t(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return {};
    return bytes;
}

}  // namespace

void LibraryIndex::write(const std::string& folder, const std::string& indexPath, const SymbolRegistry* classes) {
    std::error_code ec;
    // Removed before any check, so that a throw further down leaves no old index behind.
    fs::remove(indexPath, ec);
    if (const fs::path parent = fs::path(indexPath).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
    const std::vector<LibraryFile> files = listLibraryFolder(folder);
    // The texts are read once, checked and indexed from the same bytes; a file
    // that changes meanwhile leaves the index out of date, so it is not used.
    auto shared = std::make_shared<SymbolLibrary>();
    SymbolLibrary& check = *shared;
    std::map<std::string, std::pair<uint32_t, LibraryParser::SymbolSpan>> spans;
    for (uint32_t i = 0; i < files.size(); ++i) {
        const std::string text = readFileBytes(files[i].path);
        check.loadString(text, files[i].path);
        for (LibraryParser::SymbolSpan& span : LibraryParser::symbolSpans(text)) {
            std::string name = span.name;
            // The map puts the names in ascending order, which read demands and find relies on.
            // The number i refers to a place in `files`, so the files must be written in that
            // order too.
            spans.emplace(std::move(name), std::make_pair(i, std::move(span)));
        }
    }
    check.validate();
    // The places come from a separate scan of the text. If it found fewer names than the library
    // holds, find would miss symbols that exist.
    if (spans.size() != check.size()) throw LibraryError(folder, "cannot find every symbol in the text for the index");
    uint64_t checkedClasses = 0;
    if (classes) {
        // Not owned: the registry outlives the check.
        const std::shared_ptr<const SymbolRegistry> registry(classes, [](const SymbolRegistry*) {});
        // Problems with the classes do not stop the index; the value just stays 0, as when no
        // classes were given.
        if (RegistryCheck::problems(shared, registry).empty()) checkedClasses = classes->fingerprint();
    }

    IndexWriter out;
    out.raw(kIndexMagic, sizeof kIndexMagic);
    out.text(indexedFolder(folder));
    out.u64(checkedClasses);
    out.u32(uint32_t(files.size()));
    for (const LibraryFile& file : files) {
        out.text(file.name);
        out.u64(file.size);
        out.u64(uint64_t(file.modifiedNs));
    }
    out.u32(uint32_t(spans.size()));
    for (const auto& [name, place] : spans) {
        out.text(name);
        out.u32(place.first);
        out.u64(place.second.offset);
        out.u32(uint32_t(place.second.length));
    }

    const std::string temporary = indexPath + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.bytes().data(), std::streamsize(out.bytes().size()));
        // Flushed here and closed at the end of the block, before the rename, so a failed write
        // does not take the index's place.
        if (!file.flush()) throw LibraryError(temporary, "cannot write the library index");
    }
    fs::rename(temporary, indexPath, ec);
    if (ec) throw LibraryError(indexPath, "cannot write the library index: " + ec.message());
}

std::unique_ptr<LibraryIndex> LibraryIndex::read(const std::string& folder, const std::string& indexPath) {
    auto index = std::make_unique<LibraryIndex>();
    // Put in its final place before any view is taken: the entry names point into this string,
    // which must not change afterwards.
    index->data_ = readFileBytes(indexPath);
    if (index->data_.empty()) return nullptr;
    IndexReader in(index->data_);
    char magic[sizeof kIndexMagic];
    std::string_view indexed;
    if (!in.take(magic, sizeof magic) || std::memcmp(magic, kIndexMagic, sizeof magic) != 0 || !in.text(indexed) ||
        indexed != indexedFolder(folder) || !in.u64(index->checkedClasses_))
        return nullptr;

    std::vector<LibraryFile> files;
    try {
        files = listLibraryFolder(folder);
    } catch (const LibraryError&) {
        return nullptr;  // the full read reports it
    }
    uint32_t fileCount = 0;
    if (!in.u32(fileCount) || fileCount != files.size()) return nullptr;
    // Both lists are sorted by file name, so comparing them pair by pair finds any added, removed
    // or altered file.
    for (const LibraryFile& file : files) {
        std::string_view name;
        uint64_t size = 0, modified = 0;
        if (!in.text(name) || !in.u64(size) || !in.u64(modified) || name != file.name || size != file.size ||
            int64_t(modified) != file.modifiedNs)
            return nullptr;
    }
    uint32_t count = 0;
    if (!in.u32(count)) return nullptr;
    index->entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        if (!in.text(e.name) || !in.u32(e.file) || !in.u64(e.offset) || !in.u32(e.length)) return nullptr;
        // The offset is tested first so that the subtraction cannot wrap. In a file of 100 bytes,
        // offset 90 with length 20 fails because 20 exceeds the 10 left.
        if (e.file >= files.size() || e.offset > files[e.file].size || e.length > files[e.file].size - e.offset)
            return nullptr;
        // Names must rise strictly, which also refuses duplicates; the binary search in find
        // depends on it.
        if (!index->entries_.empty() && !(index->entries_.back().name < e.name)) return nullptr;
        index->entries_.push_back(e);
    }
    if (!in.atEnd()) return nullptr;
    index->files_ = std::move(files);
    return index;
}

long LibraryIndex::find(std::string_view name) const {
    // Gives the first entry not below the name, which may be a different name or the end, hence
    // the second test.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != entries_.end() && it->name == name ? long(it - entries_.begin()) : -1;
}

}  // namespace platform
