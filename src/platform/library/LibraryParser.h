#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace simdjson::dom {
class element;
}

namespace platform {

// Reads the text of one movie library file into symbol definitions and checks
// everything that can be checked within a symbol (ranges, overlaps, types,
// unknown fields). References between symbols are left to LibraryValidator.
// Every failure throws LibraryError naming the file, symbol and field.
//
// The text is parsed with simdjson (the library is read at every start, and
// grows with the movie); definitions are built straight from its document.
// A text it rejects goes through a second, slower reader only to word the
// error with its line and column.
class LibraryParser {
public:
    class Members;  // the members of one object, read once

    explicit LibraryParser(std::string fileName);

    // Bytes of capacity behind the text that spare the parser a copy of it.
    static constexpr size_t kPadding = 64;

    // Symbols of the file, sorted by name.
    std::vector<SymbolDef> parse(const std::string& text);

    // One symbol from the text of its object alone (as `symbolSpans` finds
    // it), with the same checks and messages as in `parse`.
    SymbolDef parseSymbolText(std::string_view name, std::string_view objectText);

    // Where each symbol's object lies in the text of a file that `parse`
    // accepted, in the order of the file.
    struct SymbolSpan {
        std::string name;
        size_t offset = 0, length = 0;
    };
    static std::vector<SymbolSpan> symbolSpans(const std::string& text);

private:
    using Json = simdjson::dom::element;

    // Where a value sits: `path`, then `.key` or `[index]` when given. The
    // text is only put together for an error message.
    struct Field {
        const std::string& path;
        std::string_view key = {};
        size_t index = size_t(-1);
        std::string text() const;
    };

    void checkText(std::string_view text) const;
    // `symbol` names the symbol when `root` is that symbol's object alone.
    void checkRepeatedKeys(const Json& root, std::string_view symbol = {}) const;
    SymbolDef parseSymbol(std::string_view name, const Json& element);
    void parseLabels(const Members& j, SymbolDef& def);
    void parseScenes(const Members& j, SymbolDef& def);
    void parseChildren(const Members& j, SymbolDef& def);
    void parseKeyframes(const Members& j, const std::string& path, ChildPlacement& child);
    void parseSounds(const Members& j, SymbolDef& def);
    void parseArt(const Members& j, SymbolDef& def);
    ArtShape parseShape(const Json& element, const std::string& path);
    Gradient parseGradient(const Json& element, const std::string& path);
    TextDef parseText(const Json& element, const std::string& path);
    BitmapDef parseBitmap(const Json& element, const std::string& path);
    void readTransform(const Members& j, const std::string& path, PlacementTransform& t);

    // Rejects keys outside `allowed`; keys starting with '_' are comments.
    void checkKeys(const Members& j, const std::string& path, const std::vector<std::string_view>& allowed,
                   const std::string& owner) const;
    void object(const Json& j, const Field& field) const;
    void array(const Json& j, const Field& field) const;
    double number(const Json& j, const Field& field) const;
    int integer(const Json& j, const Field& field) const;
    uint32_t colour(const Json& j, const Field& field) const;
    std::string_view str(const Json& j, const Field& field) const;
    bool boolean(const Json& j, const Field& field) const;

    // Optional members of an object; absent gives nullopt.
    std::optional<double> optNumber(const Members& j, std::string_view key, const std::string& path) const;
    std::optional<int> optInteger(const Members& j, std::string_view key, const std::string& path) const;
    std::optional<std::string_view> optString(const Members& j, std::string_view key, const std::string& path) const;
    std::optional<bool> optBoolean(const Members& j, std::string_view key, const std::string& path) const;
    // A frame number in first..last, `fallback` when absent.
    int frameIn(const Members& j, std::string_view key, const std::string& path, int fallback, int first,
                int last) const;
    // A number in lo..hi, `fallback` when absent.
    double numberIn(const Members& j, std::string_view key, const std::string& path, double fallback, double lo,
                    double hi) const;

    [[noreturn]] void fail(const std::string& field, const std::string& what) const;
    [[noreturn]] void fail(const Field& field, const std::string& what) const;

    std::string file_;
    std::string symbol_;  // symbol being read, for messages
};

}  // namespace platform
