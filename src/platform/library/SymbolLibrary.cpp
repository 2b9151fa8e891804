#include "platform/library/SymbolLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/library/LibraryError.h"
#include "platform/library/LibraryParser.h"
#include "platform/library/LibraryValidator.h"

namespace platform {

namespace fs = std::filesystem;

void SymbolLibrary::loadDirectory(const std::string& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) throw LibraryError(folder, "no such folder");
    if (!fs::is_directory(folder, ec)) throw LibraryError(folder, "not a folder");
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc)) files.push_back(it->path());
    }
    if (ec) throw LibraryError(folder, "cannot list the folder: " + ec.message());
    if (files.empty()) throw LibraryError(folder, "no .json library files in the folder");
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    // Everything is checked before any of it joins the library.
    SymbolMap incoming;
    for (const fs::path& file : files) add(incoming, parseFile(file.string()));
    validate(symbols_, incoming);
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

void SymbolLibrary::validate() const { validate(symbols_, {}); }

void SymbolLibrary::validate(const SymbolMap& a, const SymbolMap& b) {
    std::vector<const SymbolDef*> all;
    all.reserve(a.size() + b.size());
    for (const auto& [name, def] : a) all.push_back(&def);
    for (const auto& [name, def] : b) all.push_back(&def);
    LibraryValidator(std::move(all)).validate();
}

const SymbolDef* SymbolLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SymbolDef& SymbolLibrary::get(std::string_view name) const {
    if (const SymbolDef* def = find(name)) return *def;
    throw LibraryError("", std::string(name), "", "no such symbol in the library");
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    for (const auto& [name, def] : symbols_) names.push_back(name);
    return names;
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
    for (const SymbolDef& def : defs) {
        const SymbolDef* earlier = find(def.name);
        if (auto it = into.find(def.name); !earlier && it != into.end()) earlier = &it->second;
        if (earlier)
            throw LibraryError(def.file, def.name, "",
                               "already defined in " + earlier->file + "; a name may be used once");
    }
    for (SymbolDef& def : defs) {
        std::string name = def.name;
        into.emplace(std::move(name), std::move(def));
    }
}

}  // namespace platform
