#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/library/PlainClip.h"

namespace platform {

class DisplayObject;

// The closed table of symbol classes: symbol name → C++ class, or a row of
// frame moves for a plain clip. Symbols with neither become plain clips,
// buttons, text fields, bitmaps or shapes.
class SymbolRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    template <class T>
    void add(const std::string& symbolName) {
        bind(symbolName, [] { return std::shared_ptr<DisplayObject>(std::make_shared<T>()); });
        names_[std::type_index(typeid(T))] = symbolName;
        classes_.push_back(symbolName);
    }
    // A table of plain clips, one row per symbol.
    void add(const std::vector<PlainClip>& rows);

    bool has(std::string_view symbolName) const { return factories_.count(std::string(symbolName)) != 0; }
    // Constructs the class registered for the symbol; null when none is.
    std::shared_ptr<DisplayObject> make(std::string_view symbolName) const;
    // Symbol a class was registered under, or null.
    const std::string* symbolOf(std::type_index type) const;

    // For the check against the library: the symbols bound to a class, the
    // rows, and every symbol bound more than once (a later binding wins).
    const std::vector<std::string>& classSymbols() const { return classes_; }
    const std::map<std::string, PlainClip>& plainClips() const { return plain_; }
    const std::vector<std::string>& boundTwice() const { return twice_; }
    // Stands for the symbols bound, the classes they are bound to and every
    // row, so that a check of the registry against a library can be known to
    // still hold; 0 while some symbol is bound twice (the check fails).
    uint64_t fingerprint() const;

private:
    void bind(const std::string& symbolName, Factory factory);
    void addRow(const PlainClip& row);

    std::unordered_map<std::string, Factory> factories_;
    std::unordered_map<std::type_index, std::string> names_;
    std::vector<std::string> classes_;
    std::map<std::string, PlainClip> plain_;
    std::vector<std::string> twice_;
};

}  // namespace platform
