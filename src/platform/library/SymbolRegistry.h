#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform {

class DisplayObject;

// The closed table of symbol classes: symbol name → C++ class. Symbols with
// no class become plain clips, buttons, text fields, bitmaps or shapes.
class SymbolRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    template <class T>
    void add(const std::string& symbolName) {
        factories_[symbolName] = [] { return std::shared_ptr<DisplayObject>(std::make_shared<T>()); };
        names_[std::type_index(typeid(T))] = symbolName;
    }

    bool has(std::string_view symbolName) const { return factories_.count(std::string(symbolName)) != 0; }
    // Constructs the class registered for the symbol; null when none is.
    std::shared_ptr<DisplayObject> make(std::string_view symbolName) const;
    // Symbol a class was registered under, or null.
    const std::string* symbolOf(std::type_index type) const;

private:
    std::unordered_map<std::string, Factory> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace platform
