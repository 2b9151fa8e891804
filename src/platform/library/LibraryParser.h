#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/library/SymbolDef.h"

namespace platform {

// Reads the text of one movie library file into symbol definitions and checks
// everything that can be checked within a symbol (ranges, overlaps, types,
// unknown fields). References between symbols are left to LibraryValidator.
// Every failure throws LibraryError naming the file, symbol and field.
class LibraryParser {
public:
    explicit LibraryParser(std::string fileName);

    // Symbols of the file, sorted by name.
    std::vector<SymbolDef> parse(std::string_view text);

private:
    using Json = nlohmann::json;

    Json parseJson(std::string_view text);
    SymbolDef parseSymbol(const std::string& name, const Json& j);
    void parseLabels(const Json& j, SymbolDef& def);
    void parseScenes(const Json& j, SymbolDef& def);
    void parseChildren(const Json& j, SymbolDef& def);
    void parseKeyframes(const Json& j, const std::string& path, ChildPlacement& child);
    void parseSounds(const Json& j, SymbolDef& def);
    void parseArt(const Json& j, SymbolDef& def);
    ArtShape parseShape(const Json& j, const std::string& path);
    Gradient parseGradient(const Json& j, const std::string& path);
    TextDef parseText(const Json& j, const std::string& path);
    BitmapDef parseBitmap(const Json& j, const std::string& path);
    void readTransform(const Json& j, const std::string& path, PlacementTransform& t);

    // Rejects keys outside `allowed`; keys starting with '_' are comments.
    void checkKeys(const Json& j, const std::string& path, const std::vector<std::string_view>& allowed,
                   const std::string& owner) const;
    const Json& object(const Json& j, const std::string& field) const;
    const Json& array(const Json& j, const std::string& field) const;
    double number(const Json& j, const std::string& field) const;
    int integer(const Json& j, const std::string& field) const;
    uint32_t colour(const Json& j, const std::string& field) const;
    std::string str(const Json& j, const std::string& field) const;
    bool boolean(const Json& j, const std::string& field) const;

    // Optional members of an object; absent gives nullopt.
    std::optional<double> optNumber(const Json& j, std::string_view key, const std::string& path) const;
    std::optional<int> optInteger(const Json& j, std::string_view key, const std::string& path) const;
    std::optional<std::string> optString(const Json& j, std::string_view key, const std::string& path) const;
    std::optional<bool> optBoolean(const Json& j, std::string_view key, const std::string& path) const;
    // A frame number in first..last, `fallback` when absent.
    int frameIn(const Json& j, std::string_view key, const std::string& path, int fallback, int first,
                int last) const;
    // A number in lo..hi, `fallback` when absent.
    double numberIn(const Json& j, std::string_view key, const std::string& path, double fallback, double lo,
                    double hi) const;

    [[noreturn]] void fail(const std::string& field, const std::string& what) const;

    std::string file_;
    std::string symbol_;  // symbol being read, for messages
};

}  // namespace platform
