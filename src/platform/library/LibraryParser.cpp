/*
 * Turns library JSON into symbol definitions and stops at the first fault with an error naming
 * file, symbol and field. The text is parsed by simdjson, checked for repeated keys, and then each
 * symbol is read according to its kind; nlohmann's reader runs when simdjson refuses a text, to
 * find the place of the fault. Readers for children, shapes and the like first check the element's
 * type and its keys, then fetch values through the typed helpers at the end. The symbol being read
 * is kept in symbol_ for the messages, so it has to be set before anything can fail.
 */
#include "platform/library/LibraryParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <set>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "platform/library/LibraryError.h"

namespace platform {

namespace {

using Json = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// Builds the field paths used in messages: "children[0]" and "x" give "children[0].x", while an
// empty path gives the bare key, without a leading dot.
std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string at(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::string span(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }

std::string describe(const Json& v) {
    switch (v.type()) {
    case Type::NULL_VALUE: return "null";
    case Type::BOOL: return "a boolean";
    case Type::STRING: return "a string";
    case Type::ARRAY: return "an array";
    case Type::OBJECT: return "an object";
    case Type::DOUBLE:
    case Type::INT64:
    case Type::UINT64: return "a number";
    }
    return "an unknown value";
}

bool isNumber(const Json& v) {
    const Type t = v.type();
    return t == Type::INT64 || t == Type::UINT64 || t == Type::DOUBLE;
}

std::string numberText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Keys with a leading underscore are notes to the reader: they pass the key checks at the top
// level, in labels and in the checked objects. Names inside "symbols" are not tested for it, so
// "_a" there is a symbol.
bool isComment(std::string_view key) { return !key.empty() && key.front() == '_'; }

bool oneOf(std::string_view v, std::initializer_list<std::string_view> options) {
    return std::find(options.begin(), options.end(), v) != options.end();
}

std::string listOf(const std::vector<std::string_view>& options) {
    std::string s;
    for (std::string_view o : options) {
        if (!s.empty()) s += ", ";
        s += o;
    }
    return s;
}

// The member `key` of an object; nullopt when absent (or `j` is no object).
std::optional<Json> member(const Json& j, std::string_view key) {
    simdjson::dom::object obj;
    if (j.get_object().get(obj) != simdjson::SUCCESS) return std::nullopt;
    Json v;
    if (obj.at_key(key).get(v) != simdjson::SUCCESS) return std::nullopt;
    return v;
}

// These casts throw simdjson's own error on a wrong type, so callers test the type beforehand to
// give a message with the field.
simdjson::dom::object objectOf(const Json& j) { return simdjson::dom::object(j); }
simdjson::dom::array arrayOf(const Json& j) { return simdjson::dom::array(j); }

// The number as written in the library, for messages.
std::string numberLiteral(const Json& v) {
    // Whole numbers are printed from their integer form, as a double would alter digits above
    // 2^53.
    switch (v.type()) {
    case Type::INT64: return std::to_string(int64_t(v));
    case Type::UINT64: return std::to_string(uint64_t(v));
    default: return numberText(double(v));
    }
}

// The parser's buffers are kept between files.
simdjson::dom::parser& jsonParser() {
    // One parser per thread. Its next parse reuses the buffers, so elements and string views of
    // the document before it are dead from then on and anything kept must be copied.
    static thread_local simdjson::dom::parser parser;
    return parser;
}

// "rrggbb" -> colour; nullopt unless exactly six hex digits.
std::optional<uint32_t> hexColour(std::string_view digits) {
    // from_chars accepts fewer digits and stops quietly at a bad one; the length test and the
    // comparison with the end catch both. "12345g" stops before the g and is refused.
    if (digits.size() != 6) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// SAX pass that words the first syntax error (or repeated key) of a text
// simdjson rejected, with its line and column.
struct KeyChecker {
    using Json = nlohmann::json;

    // One open object or array. The stack of them gives the path to the place being read.
    struct Level {
        bool isArray = false;
        size_t index = 0;  // elements seen so far, in an array
        std::set<std::string> keys;
        std::string key;   // last key, in an object
    };

    KeyChecker(const std::string& file, std::string_view text) : file(file), text(text) {}

    bool value() {
        // A nested object or array counts when it closes, not when it opens, so while it is being
        // read the index is still its own.
        if (!stack.empty() && stack.back().isArray) ++stack.back().index;
        return true;
    }
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(Json::number_integer_t) { return value(); }
    bool number_unsigned(Json::number_unsigned_t) { return value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return value(); }
    bool string(Json::string_t&) { return value(); }
    bool binary(Json::binary_t&) { return value(); }
    bool start_object(size_t) {
        stack.push_back({});
        return true;
    }
    bool start_array(size_t) {
        stack.push_back({true, 0, {}, {}});
        return true;
    }
    bool end_object() {
        stack.pop_back();
        return value();
    }
    bool end_array() { return end_object(); }

    bool key(Json::string_t& k) {
        Level& top = stack.back();
        // The insertion fails when this object has the key already. Level.key then keeps its old
        // value, and the path below is closed with k instead.
        if (top.keys.insert(k).second) {
            top.key = k;
            return true;
        }
        // Two open levels are the root and the "symbols" object, so the repeated key is a symbol
        // name.
        if (stack.size() == 2 && stack[0].key == "symbols") {
            error.emplace(file, k, "", "defined twice in this file");
        } else if (stack.size() >= 3 && stack[0].key == "symbols") {
            std::string path;
            // Levels 0 and 1 are the root and "symbols", so the path starts at level 2, the
            // symbol's own object, and leaves out the top level, whose key is k. A second "x" in
            // the first child gives "children", "[0]", then "children[0].x".
            for (size_t i = 2; i + 1 < stack.size(); ++i)
                path = stack[i].isArray ? at(path, stack[i].index) : join(path, stack[i].key);
            error.emplace(file, stack[1].key, join(path, k), "given twice");
        } else {
            error.emplace(file, "key '" + k + "' given twice");
        }
        // Returning false ends the SAX parse, so the first fault is the one kept.
        return false;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " tag.
        if (auto p = what.find("] "); what.rfind("[json.exception", 0) == 0 && p != std::string::npos)
            what.erase(0, p + 2);
        // Syntax errors tell the line; others (a number too large) only the byte.
        if (what.find(" at line ") == std::string::npos) {
            const std::string_view before = text.substr(0, std::min(position, text.size()));
            const size_t line = size_t(std::count(before.begin(), before.end(), '\n')) + 1;
            const size_t lineStart = before.rfind('\n');
            const size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
            what = "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        }
        error.emplace(file, "not valid JSON: " + what);
        return false;
    }

    const std::string& file;
    std::string_view text;
    std::vector<Level> stack;
    std::optional<LibraryError> error;
};

}  // namespace

// The members of one object, read once: lookups by key need no walk over the
// document.
class LibraryParser::Members {
public:
    // Keys and values refer to the parsed document, so a Members object is good until the next
    // parse on this thread.
    explicit Members(const Json& object) {
        for (auto [key, value] : objectOf(object)) {
            if (count_ < inline_.size()) inline_[count_++] = {key, value};
            else more_.push_back({key, value});
        }
    }

    // A plain search suits objects this small. Repeated keys were refused before any Members is
    // built, so the first match is the sole one.
    std::optional<Json> find(std::string_view key) const {
        for (size_t i = 0; i < count_; ++i)
            if (inline_[i].key == key) return inline_[i].value;
        for (const Entry& e : more_)
            if (e.key == key) return e.value;
        return std::nullopt;
    }

    // Visits the keys in the order of the text, so that a key check reports the first wrong one.
    template <class F>
    void forEachKey(F&& f) const {
        for (size_t i = 0; i < count_; ++i) f(inline_[i].key);
        for (const Entry& e : more_) f(e.key);
    }

private:
    struct Entry {
        std::string_view key;
        Json value;
    };
    // The longest list of permitted keys, that of a text shape, has 16 names, so an object spills
    // into more_ just when it carries several notes or unknown keys besides.
    std::array<Entry, 20> inline_{};
    size_t count_ = 0;
    std::vector<Entry> more_;
};

namespace {
// Lets the reading code ask a Members and a raw element for a key in the same way.
std::optional<simdjson::dom::element> member(const LibraryParser::Members& j, std::string_view key) {
    return j.find(key);
}
}  // namespace

LibraryParser::LibraryParser(std::string fileName) : file_(std::move(fileName)) {}

// The path is put together here, when a fault is reported, so that valid input does not pay for
// it. An index of size_t(-1) means the field is no array element: {"children[2]", "x"} gives
// "children[2].x" and {"points", {}, 3} gives "points[3]".
std::string LibraryParser::Field::text() const {
    if (index != size_t(-1)) return at(path, index);
    return key.empty() ? path : join(path, key);
}

// Adds the file and the current symbol_, so a caller passes just the path inside the symbol, or an
// empty one for the symbol itself.
void LibraryParser::fail(const std::string& field, const std::string& what) const {
    throw LibraryError(file_, symbol_, field, what);
}

void LibraryParser::fail(const Field& field, const std::string& what) const { fail(field.text(), what); }

// ---------------------------------------------------------------------------
// Whole file

void LibraryParser::checkText(std::string_view text) const {
    KeyChecker checker(file_, text);
    // Runs for its side effect on the checker. If this reader finds no fault either, the method
    // returns and the caller reports simdjson's message.
    nlohmann::json::sax_parse(text.begin(), text.end(), &checker);
    if (checker.error) throw *checker.error;
}

// The document keeps both of two equal keys, where one would silently win
// over the other (a symbol or a label lost): every object is checked, in the
// order of the text, so the first repeat is the one reported.
void LibraryParser::checkRepeatedKeys(const Json& root, std::string_view symbol) const {
    // One level of the path below the symbol, kept as key or index and turned into text if a
    // repeat is found.
    struct Step {
        std::string_view key;  // empty for an array element
        size_t index = 0;
    };
    struct Walker {
        const std::string& file;
        std::vector<Step> steps;  // below the symbol
        std::string_view symbol;
        int depth = 0;            // 0 the root, 1 "symbols", 2 a symbol, ...
        bool inSymbols = false;

        // The key is passed separately because a repeat is reported before its own value is
        // entered and pushed as a step.
        std::string fieldPath(std::string_view key) const {
            std::string p;
            for (const Step& step : steps) p = step.key.empty() ? at(p, step.index) : join(p, step.key);
            return join(p, key);
        }

        void enter(Step step, const Json& v) {
            const Type type = v.type();
            // Numbers, strings, booleans and null hold no keys, so there is nothing to look for
            // below them.
            if (type != Type::ARRAY && type != Type::OBJECT) return;
            // Decided before the depth goes up. The symbol is entered at depth 1 and gets no step,
            // as its name is reported on its own; its members are entered at depth 2 and do. The
            // same value decides on the way out, so pushes and pops match.
            const bool below = depth >= 2 && inSymbols;
            if (below) steps.push_back(step);
            ++depth;
            if (type == Type::ARRAY) {
                size_t i = 0;
                for (Json e : arrayOf(v)) enter({{}, i++}, e);
            } else {
                visitObject(objectOf(v));
            }
            --depth;
            if (below) steps.pop_back();
        }

        void visitObject(simdjson::dom::object obj) {
            std::vector<std::string_view> seen;
            std::unordered_set<std::string_view> many;
            // Up to 16 keys are compared in a small vector; above that a hash set avoids comparing
            // each key with all those before it.
            const bool large = obj.size() > 16;
            for (auto [key, value] : obj) {
                const bool repeated = large ? !many.insert(key).second
                                            : std::find(seen.begin(), seen.end(), key) != seen.end();
                if (!large) seen.push_back(key);
                // Reported before the value is entered, so a repeated key is named rather than a
                // fault inside its value.
                if (repeated) report(key);
                // Set anew for each top-level key: it is true while the walk is inside "symbols"
                // and false again in a note beside it.
                if (depth == 0) inSymbols = key == "symbols";
                if (depth == 1 && inSymbols) symbol = key;
                enter({key, 0}, value);
            }
        }

        [[noreturn]] void report(std::string_view key) const {
            if (depth == 1 && inSymbols) throw LibraryError(file, std::string(key), "", "defined twice in this file");
            if (depth >= 2 && inSymbols) throw LibraryError(file, std::string(symbol), fieldPath(key), "given twice");
            throw LibraryError(file, "key '" + std::string(key) + "' given twice");
        }
    };
    // An empty symbol asks for a check of the whole file. The depth starts at -1 because entering
    // the root raises it to 0.
    if (symbol.empty()) {
        Walker walker{file_, {}, {}, -1, false};
        walker.enter({}, root);
    } else {
        // The text is a single symbol's object, so the walk starts as if it had already come down
        // through the root and "symbols"; entering raises the depth to 2.
        Walker walker{file_, {}, symbol, 1, true};
        walker.enter({symbol, 0}, root);
    }
}

// A caller that reserves kPadding spare bytes must satisfy simdjson, which reads in blocks and may
// look past the end of the text.
static_assert(LibraryParser::kPadding >= simdjson::SIMDJSON_PADDING);

std::vector<SymbolDef> LibraryParser::parse(const std::string& text) {
    // A parse that threw leaves symbol_ set, so it is cleared before the parser is used again.
    symbol_.clear();
    Json root;
    // With enough spare capacity the text is parsed where it lies. Otherwise the third argument
    // below makes simdjson work on a padded copy.
    const bool padded = text.capacity() >= text.size() + kPadding;
    if (const simdjson::error_code code = jsonParser().parse(text.data(), text.size(), !padded).get(root)) {
        // Let the slower reader say where the text goes wrong.
        checkText(text);
        throw LibraryError(file_, std::string("not valid JSON: ") + simdjson::error_message(code));
    }
    // Comes before any lookup, since a lookup by key would take one of two equal keys without a
    // word.
    checkRepeatedKeys(root);
    if (root.type() != Type::OBJECT)
        throw LibraryError(file_, "expected an object with \"symbols\", got " + describe(root));
    // An unknown key is refused so that a misspelt "symbols" is named as such instead of being
    // reported as missing.
    for (auto [key, value] : objectOf(root))
        if (key != "symbols" && !isComment(key))
            throw LibraryError(file_, "unknown top-level key '" + std::string(key) + "'");
    const std::optional<Json> symbols = member(root, "symbols");
    if (!symbols) throw LibraryError(file_, "missing \"symbols\"");
    if (symbols->type() != Type::OBJECT)
        throw LibraryError(file_, "\"symbols\" must be an object, got " + describe(*symbols));

    std::vector<SymbolDef> defs;
    defs.reserve(objectOf(*symbols).size());
    for (auto [name, value] : objectOf(*symbols)) defs.push_back(parseSymbol(name, value));
    symbol_.clear();
    // Gives the same result whatever order the symbols have in the text.
    std::sort(defs.begin(), defs.end(), [](const SymbolDef& a, const SymbolDef& b) { return a.name < b.name; });
    return defs;
}

SymbolDef LibraryParser::parseSymbolText(std::string_view name, std::string_view objectText) {
    // Set before parsing, so that a syntax error names the symbol as well.
    symbol_ = name;
    // The view is a slice that may have no spare bytes after it, so it is copied into a padded
    // buffer.
    const simdjson::padded_string padded(objectText);
    Json root;
    if (const simdjson::error_code code = jsonParser().parse(padded).get(root))
        fail("", std::string("not valid JSON: ") + simdjson::error_message(code));
    // The name is passed along because the text is the object alone and does not contain it.
    checkRepeatedKeys(root, name);
    SymbolDef def = parseSymbol(name, root);
    symbol_.clear();
    return def;
}

// Gives the byte range of each symbol's object, from its opening to its closing brace, which is
// the form parseSymbolText takes. The index writer calls it after the same text has been loaded
// and checked.
std::vector<LibraryParser::SymbolSpan> LibraryParser::symbolSpans(const std::string& text) {
    // The on-demand reader skips each symbol's object without building it.
    const simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document doc = parser.iterate(padded);
    std::vector<SymbolSpan> spans;
    for (auto field : doc.get_object()) {
        std::string_view key;
        // A key that cannot be decoded ends the scan early; the index writer notices by comparing
        // the number of names with the library.
        if (field.unescaped_key().get(key)) break;
        if (key != "symbols") continue;
        for (auto symbol : field.value().get_object()) {
            SymbolSpan span;
            std::string_view name;
            simdjson::ondemand::object object;
            std::string_view raw;
            // The on-demand reader moves forward through the text, so the order matters: first the
            // key, then the value, then its raw text. The || chain stops at the first step that
            // fails.
            if (symbol.unescaped_key().get(name) || symbol.value().get_object().get(object) ||
                object.raw_json().get(raw))
                throw LibraryError("", "cannot find the symbols' places in the text");
            span.name = name;
            // raw points into the padded copy, whose bytes match the text one for one, so the
            // distance from its start is also the offset in the file.
            span.offset = size_t(raw.data() - padded.data());
            span.length = raw.size();
            spans.push_back(std::move(span));
        }
    }
    return spans;
}

// ---------------------------------------------------------------------------
// Symbols

SymbolDef LibraryParser::parseSymbol(std::string_view name, const Json& element) {
    symbol_ = name;
    if (name.empty()) fail("", "a symbol name must not be empty");
    // The path of the symbol itself is empty, so fields directly below it appear in messages by
    // their bare keys.
    const std::string none;
    object(element, {none});
    const Members j(element);

    SymbolDef def;
    def.name = name;
    def.file = file_;

    // A symbol without a kind is a movieclip.
    const std::string_view kind = optString(j, "kind", none).value_or("movieclip");
    if (kind == "movieclip") {
        // Each kind has its own list of keys, so a field of another kind, such as "labels" on a
        // button, is a fault and is not ignored.
        checkKeys(j, none, {"kind", "frames", "labels", "scenes", "children", "sounds", "art"}, "a movieclip symbol");
        def.kind = SymbolKind::MovieClip;
        // Comes before the parts, because scenes, labels, children, sounds and art are all checked
        // against the number of frames.
        def.totalFrames = optInteger(j, "frames", none).value_or(1);
        if (def.totalFrames < 1) fail("frames", "must be at least 1, got " + std::to_string(def.totalFrames));
        // Scenes go before labels: whether a label name may repeat depends on the scenes its
        // frames lie in.
        parseScenes(j, def);
        parseLabels(j, def);
        parseChildren(j, def);
        parseSounds(j, def);
        parseArt(j, def);
    } else if (kind == "button") {
        checkKeys(j, none, {"kind", "frames", "children", "sounds", "art"}, "a button symbol");
        def.kind = SymbolKind::Button;
        // "frames" may be left out or given as 4; it is accepted but cannot change a button.
        def.totalFrames = optInteger(j, "frames", none).value_or(4);
        if (def.totalFrames != 4)
            fail("frames", "a button has exactly 4 frames (up, over, down, hit), got " +
                               std::to_string(def.totalFrames));
        parseChildren(j, def);
        parseSounds(j, def);
        parseArt(j, def);
    } else if (kind == "text") {
        checkKeys(j, none, {"kind", "text"}, "a text symbol");
        def.kind = SymbolKind::Text;
        // Without a "text" object the definition keeps its default text settings.
        if (const auto t = member(j, "text")) def.text = parseText(*t, "text");
    } else if (kind == "bitmap") {
        checkKeys(j, none, {"kind", "bitmap", "art"}, "a bitmap symbol");
        def.kind = SymbolKind::Bitmap;
        if (const auto b = member(j, "bitmap")) def.bitmap = parseBitmap(*b, "bitmap");
        parseArt(j, def);
    } else if (kind == "shape") {
        checkKeys(j, none, {"kind", "art"}, "a shape symbol");
        def.kind = SymbolKind::Shape;
        parseArt(j, def);
    } else {
        fail("kind", "unknown kind '" + std::string(kind) + "' (expected movieclip, button, text, bitmap or shape)");
    }
    return def;
}

namespace {
// Without scenes each frame gives -1, so all frames compare as one scene and a label name has to
// be unique on the whole timeline. With scenes, parseScenes has made sure that a frame within the
// timeline lies in exactly one.
int sceneIndexOf(const SymbolDef& def, int frame) {
    for (size_t i = 0; i < def.scenes.size(); ++i)
        if (frame >= def.scenes[i].from && frame <= def.scenes[i].to) return int(i);
    return -1;
}
}  // namespace

void LibraryParser::parseLabels(const Members& j, SymbolDef& def) {
    const auto labels = member(j, "labels");
    if (!labels) return;
    const std::string field0 = "labels";
    object(*labels, {field0});
    for (auto [keyView, value] : objectOf(*labels)) {
        if (isComment(keyView)) continue;
        const std::string key(keyView);
        const std::string field = join("labels", key);
        int frame = 0;
        const char* end = key.data() + key.size();
        auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        // Tested first because from_chars would take "-3" and would read the 3 of "3a".
        if (key.empty() || !std::all_of(key.begin(), key.end(), isDigit))
            fail(field, "a label key must be a frame number");
        auto [ptr, ec] = std::from_chars(key.data(), end, frame);
        // A number too large for int sets ec and leaves the frame at 0. The message quotes the key
        // as written, so it stays right in that case.
        if (ec != std::errc() || ptr != end || frame < 1 || frame > def.totalFrames)
            fail(field, "label on frame " + key + ", outside the symbol's frames " + span(1, def.totalFrames));
        const std::string name(str(value, {field}));
        if (name.empty()) fail(field, "a label name must not be empty");
        for (const FrameLabelDef& other : def.labels) {
            // Keys can differ and still mean one frame: "1" and "01" pass the check for repeated
            // keys and are caught here.
            if (other.frame == frame) fail(field, "a second label on frame " + std::to_string(frame));
            // A label may repeat in another scene ("loadMission" in two), never within one.
            if (other.name == name && sceneIndexOf(def, other.frame) == sceneIndexOf(def, frame))
                fail(field, "label '" + name + "' is already on frame " + std::to_string(other.frame) +
                                (def.scenes.empty() ? "" : " of the same scene"));
        }
        def.labels.push_back({name, frame});
    }
    // JSON keys come in the order of the text, so the labels are put in frame order here.
    std::sort(def.labels.begin(), def.labels.end(),
              [](const FrameLabelDef& a, const FrameLabelDef& b) { return a.frame < b.frame; });
}

void LibraryParser::parseScenes(const Members& j, SymbolDef& def) {
    const auto scenes = member(j, "scenes");
    if (!scenes) return;
    const std::string field0 = "scenes";
    array(*scenes, {field0});
    std::set<std::string, std::less<>> names;
    size_t i = 0;
    for (Json element : arrayOf(*scenes)) {
        const std::string path = at("scenes", i++);
        object(element, {path});
        const Members s(element);
        checkKeys(s, path, {"name", "from", "to"}, "a scene");
        SceneDef scene;
        const std::optional<std::string_view> name = optString(s, "name", path);
        if (!name || name->empty()) fail(join(path, "name"), "a scene needs a non-empty name");
        if (!names.emplace(*name).second)
            fail(join(path, "name"), "a second scene named '" + std::string(*name) + "'");
        scene.name = *name;
        // Both ends are required, so the fallback of 1 in the two calls below is not used.
        if (!member(s, "from") || !member(s, "to")) fail(path, "a scene needs both \"from\" and \"to\"");
        scene.from = frameIn(s, "from", path, 1, 1, def.totalFrames);
        scene.to = frameIn(s, "to", path, 1, 1, def.totalFrames);
        if (scene.from > scene.to)
            fail(join(path, "to"), "scene '" + scene.name + "' ends (" + std::to_string(scene.to) +
                                       ") before it starts (" + std::to_string(scene.from) + ")");
        def.scenes.push_back(std::move(scene));
    }
    if (def.scenes.empty()) return;

    // Scenes are frame ranges of the one timeline: in order, they must tile 1..frames.
    std::vector<size_t> order(def.scenes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Positions are sorted instead of the scenes, so that messages can still name a scene by its
    // place in the JSON.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return def.scenes[a].from < def.scenes[b].from; });
    // The first frame no scene has covered yet. After a scene 1..10 it is 11: a scene from 8 lies
    // inside the one before, and a scene from 12 leaves frames 11..11 without a scene.
    int next = 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const SceneDef& s = def.scenes[order[k]];
        const std::string field = join(at("scenes", order[k]), "from");
        if (k == 0 && s.from != 1)
            fail(field, "the first scene must start at frame 1, got " + std::to_string(s.from));
        if (s.from < next) {
            // There is a scene before this one: the first must start at frame 1, which equals
            // next, so it does not get here.
            const SceneDef& prev = def.scenes[order[k - 1]];
            fail(field, "scene '" + s.name + "' starts at frame " + std::to_string(s.from) + ", inside scene '" +
                            prev.name + "' (" + span(prev.from, prev.to) + ")");
        }
        if (s.from > next)
            fail(field, "frames " + span(next, s.from - 1) + " belong to no scene (gap before scene '" + s.name +
                            "')");
        next = s.to + 1;
    }
    const size_t last = order.back();
    // Without overlaps the scene that starts last also ends last, so testing its end is enough.
    if (def.scenes[last].to != def.totalFrames)
        fail(join(at("scenes", last), "to"), "the last scene must end at the last frame (" +
                                                 std::to_string(def.totalFrames) + "), got " +
                                                 std::to_string(def.scenes[last].to));
    std::vector<SceneDef> sorted;
    sorted.reserve(order.size());
    // Moved once all checks are done, as the messages above still read from the old list.
    for (size_t k : order) sorted.push_back(std::move(def.scenes[k]));
    def.scenes = std::move(sorted);
}

void LibraryParser::parseChildren(const Members& j, SymbolDef& def) {
    const auto children = member(j, "children");
    if (!children) return;
    const std::string field0 = "children";
    array(*children, {field0});
    // Children are gathered here in the order of the JSON and go into the definition after sorting
    // and the overlap check.
    std::vector<ChildPlacement> list;
    list.reserve(arrayOf(*children).size());
    size_t i = 0;
    for (Json element : arrayOf(*children)) {
        const std::string path = at("children", i++);
        object(element, {path});
        const Members c(element);
        checkKeys(c, path,
                  {"depth", "symbol", "name", "from", "to", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                   "visible", "tween", "keyframes"},
                  "a child");
        ChildPlacement child;
        const std::optional<int> depth = optInteger(c, "depth", path);
        if (!depth) fail(path, "a child needs a \"depth\"");
        // Depth has no default and no range check of its own; it may be negative.
        child.depth = *depth;
        const std::optional<std::string_view> symbol = optString(c, "symbol", path);
        if (!symbol || symbol->empty()) fail(join(path, "symbol"), "a child needs the name of its symbol");
        child.symbol = *symbol;
        child.name = optString(c, "name", path).value_or("");
        // A child without "from" and "to" stays for the whole timeline; giving one of them
        // shortens that end.
        child.from = frameIn(c, "from", path, 1, 1, def.totalFrames);
        child.to = frameIn(c, "to", path, def.totalFrames, 1, def.totalFrames);
        if (child.from > child.to)
            fail(join(path, "to"), "the child ends (" + std::to_string(child.to) + ") before it starts (" +
                                       std::to_string(child.from) + ")");
        // The child's own transform becomes its first keyframe, on the frame where it appears. The
        // list is therefore not empty, and parseKeyframes relies on that.
        PlacementKeyframe first;
        first.frame = child.from;
        readTransform(c, path, first.transform);
        first.tween = optBoolean(c, "tween", path).value_or(false);
        child.keyframes.push_back(first);
        parseKeyframes(c, path, child);
        list.push_back(std::move(child));
    }

    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // By depth, then by first frame. Two children can clash just within a depth, and there it
    // suffices to compare neighbours: if each starts after the one before has ended, no pair
    // further apart can meet.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(list[a].depth, list[a].from) < std::pair(list[b].depth, list[b].from);
    });
    for (size_t k = 1; k < order.size(); ++k) {
        const ChildPlacement& a = list[order[k - 1]];
        const ChildPlacement& b = list[order[k]];
        // Both ends of a range are inclusive, so 1..10 followed by 10..20 at one depth clashes on
        // frame 10, while 11..20 would fit.
        if (a.depth == b.depth && b.from <= a.to)
            fail(at("children", order[k]), "overlaps children[" + std::to_string(order[k - 1]) + "] at depth " +
                                               std::to_string(b.depth) + " (frames " + span(a.from, a.to) + ")");
    }
    def.children.reserve(order.size());
    for (size_t k : order) def.children.push_back(std::move(list[k]));
}

void LibraryParser::parseKeyframes(const Members& j, const std::string& path, ChildPlacement& child) {
    const auto keyframes = member(j, "keyframes");
    if (!keyframes) return;
    const std::string listPath = join(path, "keyframes");
    array(*keyframes, {listPath});
    // Room for the first keyframe, which the caller has added, and those listed.
    child.keyframes.reserve(1 + arrayOf(*keyframes).size());
    size_t i = 0;
    for (Json element : arrayOf(*keyframes)) {
        const std::string kpath = at(listPath, i++);
        object(element, {kpath});
        const Members k(element);
        checkKeys(k, kpath, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"},
                  "a keyframe");
        // This reference is used up to the push at the end of the round and taken afresh in the
        // next one, since adding to the vector may move its elements.
        const PlacementKeyframe& prev = child.keyframes.back();
        if (!member(k, "frame")) fail(kpath, "a keyframe needs a \"frame\"");
        PlacementKeyframe key;
        key.frame = *optInteger(k, "frame", kpath);
        // The first listed keyframe must come after the child's own first frame, as that frame has
        // its keyframe already. Frames rise strictly and stay within the child's range.
        if (key.frame <= prev.frame || key.frame > child.to)
            fail(join(kpath, "frame"), "keyframe on frame " + std::to_string(key.frame) + "; expected after frame " +
                                           std::to_string(prev.frame) + " and at most " + std::to_string(child.to));
        // Starts from the keyframe before, so a field left out keeps its value: after x 10 and y
        // 5, a keyframe with just x 20 still has y 5.
        key.transform = prev.transform;
        readTransform(k, kpath, key.transform);
        // Unlike the transform, tween is not carried over; each keyframe that should have it must
        // say so.
        key.tween = optBoolean(k, "tween", kpath).value_or(false);
        child.keyframes.push_back(key);
    }
}

// The transform passed in supplies the defaults and takes the result. The caller thus decides what
// a missing field means: the defaults for a new child, the values before for a keyframe.
void LibraryParser::readTransform(const Members& j, const std::string& path, PlacementTransform& t) {
    t.x = optNumber(j, "x", path).value_or(t.x);
    t.y = optNumber(j, "y", path).value_or(t.y);
    t.scaleX = optNumber(j, "scaleX", path).value_or(t.scaleX);
    t.scaleY = optNumber(j, "scaleY", path).value_or(t.scaleY);
    t.rotation = optNumber(j, "rotation", path).value_or(t.rotation);
    t.alpha = numberIn(j, "alpha", path, t.alpha, 0, 1);
    t.visible = optBoolean(j, "visible", path).value_or(t.visible);
}

void LibraryParser::parseSounds(const Members& j, SymbolDef& def) {
    const auto sounds = member(j, "sounds");
    if (!sounds) return;
    const std::string field0 = "sounds";
    array(*sounds, {field0});
    size_t i = 0;
    for (Json element : arrayOf(*sounds)) {
        const std::string path = at("sounds", i++);
        object(element, {path});
        const Members s(element);
        checkKeys(s, path, {"frame", "file", "loops"}, "a sound");
        // The frame is required, so the fallback in the call below is not used.
        if (!member(s, "frame")) fail(path, "a sound needs a \"frame\"");
        TimelineSoundDef sound;
        sound.frame = frameIn(s, "frame", path, 1, 1, def.totalFrames);
        sound.file = optString(s, "file", path).value_or("");
        // A missing file name and an empty one are the same fault.
        if (sound.file.empty()) fail(join(path, "file"), "a sound needs a file name");
        sound.loops = optInteger(s, "loops", path).value_or(1);
        if (sound.loops < 1) fail(join(path, "loops"), "must be at least 1, got " + std::to_string(sound.loops));
        def.sounds.push_back(std::move(sound));
    }
    // Stable, so sounds on the same frame keep the order they have in the JSON.
    std::stable_sort(def.sounds.begin(), def.sounds.end(),
                     [](const TimelineSoundDef& a, const TimelineSoundDef& b) { return a.frame < b.frame; });
}

// ---------------------------------------------------------------------------
// Art

void LibraryParser::parseArt(const Members& j, SymbolDef& def) {
    const auto art = member(j, "art");
    if (!art) return;
    const std::string field0 = "art";
    array(*art, {field0});
    // Layers stay in the order of the JSON and may share frames, so they are neither sorted nor
    // checked for overlap as children are.
    def.art.reserve(arrayOf(*art).size());
    size_t i = 0;
    for (Json element : arrayOf(*art)) {
        const std::string path = at("art", i++);
        object(element, {path});
        const Members l(element);
        checkKeys(l, path, {"from", "to", "shapes"}, "an art layer");
        ArtLayer layer;
        layer.from = frameIn(l, "from", path, 1, 1, def.totalFrames);
        layer.to = frameIn(l, "to", path, def.totalFrames, 1, def.totalFrames);
        if (layer.from > layer.to)
            fail(join(path, "to"), "the layer ends (" + std::to_string(layer.to) + ") before it starts (" +
                                       std::to_string(layer.from) + ")");
        if (const auto shapes = member(l, "shapes")) {
            const std::string spath = join(path, "shapes");
            array(*shapes, {spath});
            layer.shapes.reserve(arrayOf(*shapes).size());
            size_t s = 0;
            // A layer may be without shapes; where there are some, their index goes into the path,
            // as in "art[0].shapes[2]".
            for (Json shape : arrayOf(*shapes)) layer.shapes.push_back(parseShape(shape, at(spath, s++)));
        }
        def.art.push_back(std::move(layer));
    }
}

ArtShape LibraryParser::parseShape(const Json& element, const std::string& path) {
    object(element, {path});
    const Members j(element);
    const std::optional<std::string_view> typeText = optString(j, "type", path);
    if (!typeText) fail(path, "a shape needs a \"type\"");
    const std::string_view type = *typeText;

    ArtShape s;
    using K = ArtShape::Kind;
    // The key lists are built once, when the first shape is read. The round, text and bitmap lists
    // copy this one, so it has to stand before them.
    static const std::vector<std::string_view> boxKeys = {"type",        "fill",  "alpha", "stroke", "strokeAlpha",
                                                          "strokeWidth", "gradient", "x",  "y",      "w",
                                                          "h"};
    static const std::vector<std::string_view> roundKeys = [] {
        auto k = boxKeys;
        k.push_back("r");
        return k;
    }();
    // Polygons and lines are placed by their points, so x, y, w and h are refused for them.
    static const std::vector<std::string_view> pointKeys = {"type",        "fill",        "alpha",    "stroke",
                                                            "strokeAlpha", "strokeWidth", "gradient", "points"};
    static const std::vector<std::string_view> textKeys = [] {
        auto k = boxKeys;
        k.insert(k.end(), {"text", "size", "color", "align", "bold"});
        return k;
    }();
    static const std::vector<std::string_view> bitmapKeys = [] {
        auto k = boxKeys;
        k.push_back("label");
        return k;
    }();
    const std::vector<std::string_view>* keys = nullptr;
    if (type == "rect" || type == "ellipse" || type == "roundRect") {
        s.kind = type == "rect" ? K::Rect : type == "ellipse" ? K::Ellipse : K::RoundRect;
        keys = s.kind == K::RoundRect ? &roundKeys : &boxKeys;
    } else if (type == "polygon" || type == "line") {
        s.kind = type == "polygon" ? K::Polygon : K::Line;
        keys = &pointKeys;
    } else if (type == "text") {
        s.kind = K::Text;
        keys = &textKeys;
    } else if (type == "bitmap") {
        s.kind = K::Bitmap;
        keys = &bitmapKeys;
    } else {
        fail(join(path, "type"), "unknown shape type '" + std::string(type) +
                                     "' (expected rect, roundRect, ellipse, polygon, line, text or bitmap)");
    }
    // Has to wait for the type, which decides the list of keys.
    checkKeys(j, path, *keys, "a " + std::string(type) + " shape");

    // Read for every type without further tests: a key the type does not have was refused above,
    // so its field gets the fallback.
    s.x = optNumber(j, "x", path).value_or(0);
    s.y = optNumber(j, "y", path).value_or(0);
    s.width = optNumber(j, "w", path).value_or(0);
    s.height = optNumber(j, "h", path).value_or(0);
    // HUGE_VAL as the upper bound means there is none.
    s.radius = numberIn(j, "r", path, 0, 0, HUGE_VAL);

    if (s.kind == K::Polygon || s.kind == K::Line) {
        const std::string field = join(path, "points");
        const auto points = member(j, "points");
        if (!points) fail(path, "a " + std::string(type) + " needs \"points\"");
        array(*points, {field});
        const size_t count = arrayOf(*points).size();
        // Counted in numbers, two to a point: a polygon needs three points, a line two. Seven
        // numbers are refused for a polygon because one coordinate has no partner.
        const size_t least = s.kind == K::Polygon ? 6 : 4;
        if (count % 2 != 0 || count < least)
            fail(field, "expected x,y pairs, at least " + std::to_string(least / 2) + " points; got " +
                            std::to_string(count) + " numbers");
        s.points.reserve(count);
        size_t i = 0;
        // The index in the path counts single numbers, so the y of the second point is points[3].
        for (Json p : arrayOf(*points)) s.points.push_back(number(p, {field, {}, i++}));
    }

    // Lines and captions have no fill unless one is given; lines are stroked
    // black unless told otherwise.
    auto isNone = [](const Json& v) { return v.type() == Type::STRING && std::string_view(v) == "none"; };
    s.hasFill = s.kind != K::Line && s.kind != K::Text;
    if (const auto fill = member(j, "fill")) {
        // "none" turns the fill off; any other value has to be a colour and turns it on, for lines
        // and captions too.
        s.hasFill = !isNone(*fill);
        if (s.hasFill) s.fillColor = colour(*fill, {path, "fill"});
    }
    s.fillAlpha = numberIn(j, "alpha", path, 1, 0, 1);
    if (const auto g = member(j, "gradient")) {
        s.gradient = parseGradient(*g, join(path, "gradient"));
        // Read after the fill, so a gradient shows even where the fill is "none". fillColor keeps
        // what it was given.
        s.hasFill = true;
    }
    // Other shapes get an outline by naming a stroke colour, and a line loses its own with "none".
    // A width or alpha alone does not turn the stroke on.
    s.hasStroke = s.kind == K::Line;
    if (const auto stroke = member(j, "stroke")) {
        s.hasStroke = !isNone(*stroke);
        if (s.hasStroke) s.strokeColor = colour(*stroke, {path, "stroke"});
    }
    s.strokeAlpha = numberIn(j, "strokeAlpha", path, 1, 0, 1);
    s.strokeWidth = numberIn(j, "strokeWidth", path, 1, 0, HUGE_VAL);

    if (s.kind == K::Text) {
        s.text = optString(j, "text", path).value_or("");
        s.textSize = numberIn(j, "size", path, s.textSize, 0, HUGE_VAL);
        // The range check above includes its lower bound, so a size of 0 needs this test.
        if (s.textSize <= 0) fail(join(path, "size"), "must be above 0");
        if (const auto c = member(j, "color")) s.textColor = colour(*c, {path, "color"});
        s.align = optString(j, "align", path).value_or(s.align);
        // Tested after the default is applied, on the value that will be used.
        if (!oneOf(s.align, {"left", "center", "right"}))
            fail(join(path, "align"), "unknown alignment '" + s.align + "' (expected left, center or right)");
        s.bold = optBoolean(j, "bold", path).value_or(false);
    }
    if (s.kind == K::Bitmap) s.label = optString(j, "label", path).value_or("");
    return s;
}

Gradient LibraryParser::parseGradient(const Json& element, const std::string& path) {
    object(element, {path});
    const Members j(element);
    checkKeys(j, path, {"type", "angle", "stops"}, "a gradient");
    Gradient g;
    const std::string_view type = optString(j, "type", path).value_or("linear");
    if (type == "linear") g.type = Gradient::Type::Linear;
    else if (type == "radial") g.type = Gradient::Type::Radial;
    else fail(join(path, "type"), "unknown gradient type '" + std::string(type) + "' (expected linear or radial)");
    g.angle = optNumber(j, "angle", path).value_or(0);

    const std::string field = join(path, "stops");
    const auto stops = member(j, "stops");
    if (!stops) fail(path, "a gradient needs \"stops\"");
    array(*stops, {field});
    // The count is tested before the stops are read, so the reading loop deals with faults of
    // single stops alone.
    if (arrayOf(*stops).size() < 2) fail(field, "a gradient needs at least 2 stops");
    size_t i = 0;
    for (Json entry : arrayOf(*stops)) {
        const std::string spath = at(field, i++);
        array(entry, {spath});
        const simdjson::dom::array s = arrayOf(entry);
        if (s.size() != 2 && s.size() != 3) fail(spath, "expected [ratio, colour] or [ratio, colour, alpha]");
        // A simdjson array is walked from its start, so the two or three parts are copied out to
        // be reached by index.
        std::vector<Json> parts;
        for (Json part : s) parts.push_back(part);
        GradientStop stop;
        stop.ratio = number(parts[0], {spath, {}, 0});
        if (stop.ratio < 0 || stop.ratio > 1)
            fail(at(spath, 0), "ratio must be within 0..1, got " + numberText(stop.ratio));
        // Equal ratios are allowed and make a hard edge, as in 0, 0.5, 0.5, 1. Going down is
        // refused, so the stops are in order and need no sorting.
        if (!g.stops.empty() && stop.ratio < g.stops.back().ratio)
            fail(at(spath, 0), "ratios must not go down (the stop before is at " +
                                   numberText(g.stops.back().ratio) + ")");
        stop.color = colour(parts[1], {spath, {}, 1});
        // With two parts the stop keeps its default alpha.
        if (parts.size() == 3) {
            stop.alpha = number(parts[2], {spath, {}, 2});
            if (stop.alpha < 0 || stop.alpha > 1)
                fail(at(spath, 2), "alpha must be within 0..1, got " + numberText(stop.alpha));
        }
        g.stops.push_back(stop);
    }
    return g;
}

TextDef LibraryParser::parseText(const Json& element, const std::string& path) {
    object(element, {path});
    const Members j(element);
    checkKeys(j, path,
              {"text", "size", "color", "align", "autoSize", "width", "height", "wordWrap", "multiline", "bold",
               "selectable"},
              "a text field");
    // The defaults are those of TextDef; each optional field below falls back to the value already
    // in t.
    TextDef t;
    t.text = optString(j, "text", path).value_or(t.text);
    t.size = numberIn(j, "size", path, t.size, 0, HUGE_VAL);
    // numberIn lets the bound 0 itself through, so it is refused here.
    if (t.size <= 0) fail(join(path, "size"), "must be above 0");
    if (const auto c = member(j, "color")) t.color = colour(*c, {path, "color"});
    t.align = optString(j, "align", path).value_or(t.align);
    if (!oneOf(t.align, {"left", "center", "right"}))
        fail(join(path, "align"), "unknown alignment '" + t.align + "' (expected left, center or right)");
    t.autoSize = optString(j, "autoSize", path).value_or(t.autoSize);
    if (!oneOf(t.autoSize, {"none", "left", "center", "right"}))
        fail(join(path, "autoSize"), "unknown autoSize '" + t.autoSize + "' (expected none, left, center or right)");
    // Width and height may be 0, unlike the size.
    t.width = numberIn(j, "width", path, t.width, 0, HUGE_VAL);
    t.height = numberIn(j, "height", path, t.height, 0, HUGE_VAL);
    t.wordWrap = optBoolean(j, "wordWrap", path).value_or(t.wordWrap);
    t.multiline = optBoolean(j, "multiline", path).value_or(t.multiline);
    t.bold = optBoolean(j, "bold", path).value_or(t.bold);
    t.selectable = optBoolean(j, "selectable", path).value_or(t.selectable);
    return t;
}

BitmapDef LibraryParser::parseBitmap(const Json& element, const std::string& path) {
    object(element, {path});
    const Members j(element);
    checkKeys(j, path, {"width", "height", "color", "alpha", "label"}, "a bitmap");
    BitmapDef b;
    // Sizes of a bitmap are whole numbers: 10.0 is taken as 10 and 10.5 is refused.
    b.width = optInteger(j, "width", path).value_or(b.width);
    if (b.width < 1) fail(join(path, "width"), "must be at least 1, got " + std::to_string(b.width));
    b.height = optInteger(j, "height", path).value_or(b.height);
    if (b.height < 1) fail(join(path, "height"), "must be at least 1, got " + std::to_string(b.height));
    if (const auto c = member(j, "color")) b.color = colour(*c, {path, "color"});
    b.alpha = numberIn(j, "alpha", path, b.alpha, 0, 1);
    b.label = optString(j, "label", path).value_or("");
    return b;
}

// ---------------------------------------------------------------------------
// Typed access

void LibraryParser::checkKeys(const Members& j, const std::string& path,
                              const std::vector<std::string_view>& allowed, const std::string& owner) const {
    // Called before the fields are read. Without it a misspelt optional field would be taken as
    // absent and silently replaced by its default. The message lists the permitted keys to help
    // find the right spelling.
    j.forEachKey([&](std::string_view key) {
        if (isComment(key) || std::find(allowed.begin(), allowed.end(), key) != allowed.end()) return;
        fail(join(path, key), "not a field of " + owner + " (expected " + listOf(allowed) + ")");
    });
}

void LibraryParser::object(const Json& j, const Field& field) const {
    if (j.type() != Type::OBJECT) fail(field, "expected an object, got " + describe(j));
}

void LibraryParser::array(const Json& j, const Field& field) const {
    if (j.type() != Type::ARRAY) fail(field, "expected an array, got " + describe(j));
}

double LibraryParser::number(const Json& j, const Field& field) const {
    if (!isNumber(j)) fail(field, "expected a number, got " + describe(j));
    double v = 0;
    // Each stored form is read as what it is and then widened; whole numbers above 2^53 may be
    // rounded by that.
    switch (j.type()) {
    case Type::INT64: v = double(int64_t(j)); break;
    case Type::UINT64: v = double(uint64_t(j)); break;
    default: v = double(j); break;
    }
    if (!std::isfinite(v)) fail(field, "number out of range");
    return v;
}

int LibraryParser::integer(const Json& j, const Field& field) const {
    if (!isNumber(j)) fail(field, "expected a whole number, got " + describe(j));
    // simdjson uses the unsigned type for values that do not fit int64_t, so such a number is too
    // large for int in any case.
    if (j.type() == Type::UINT64) fail(field, "number out of range: " + numberLiteral(j));
    if (j.type() == Type::INT64) {
        const int64_t v = int64_t(j);
        // Tested in 64 bits, before narrowing could change the value.
        if (v < INT_MIN || v > INT_MAX) fail(field, "number out of range: " + numberLiteral(j));
        return int(v);
    }
    const double v = double(j);
    // A number written with a point or exponent is accepted when it is whole: 3.0 gives 3, 3.5 is
    // a fault.
    if (!std::isfinite(v) || v != std::floor(v)) fail(field, "expected a whole number, got " + numberLiteral(j));
    // Tested before the cast, as converting a double outside the range of int is undefined.
    if (v < double(INT_MIN) || v > double(INT_MAX)) fail(field, "number out of range: " + numberLiteral(j));
    return int(v);
}

uint32_t LibraryParser::colour(const Json& j, const Field& field) const {
    if (j.type() == Type::INT64 || j.type() == Type::UINT64) {
        // A colour may be a plain number, so 16711680 is 0xFF0000. The unsigned type fails at
        // once, since its values lie far above the limit.
        const bool inRange = j.type() == Type::INT64 && int64_t(j) >= 0 && int64_t(j) <= 0xFFFFFF;
        if (!inRange) fail(field, "colour out of range: " + numberLiteral(j) + " (expected 0 to 0xFFFFFF)");
        return uint32_t(int64_t(j));
    }
    if (j.type() == Type::STRING) {
        const std::string_view v(j);
        std::optional<uint32_t> c;
        // Length and prefix are tested together, so short forms such as "#fff" do not get as far
        // as the digits.
        if (v.size() == 7 && v[0] == '#') c = hexColour(v.substr(1));
        else if (v.size() == 8 && (v.substr(0, 2) == "0x" || v.substr(0, 2) == "0X")) c = hexColour(v.substr(2));
        if (c) return *c;
        fail(field, "bad colour '" + std::string(v) + "' (expected \"#rrggbb\" or \"0xRRGGBB\")");
    }
    // Numbers with a fraction or exponent end up here too: 255.0 is refused although it is whole.
    fail(field, "expected a colour, got " + describe(j));
}

// The view points into the parser's buffers, so it must be copied before the next parse if it is
// to be kept.
std::string_view LibraryParser::str(const Json& j, const Field& field) const {
    if (j.type() != Type::STRING) fail(field, "expected a string, got " + describe(j));
    return std::string_view(j);
}

bool LibraryParser::boolean(const Json& j, const Field& field) const {
    if (j.type() != Type::BOOL) fail(field, "expected true or false, got " + describe(j));
    return bool(j);
}

// Nothing is returned for a missing key alone. A key that is there with the wrong type is a fault,
// so an explicit null does not stand for the default.
std::optional<double> LibraryParser::optNumber(const Members& j, std::string_view key, const std::string& path) const {
    const auto v = member(j, key);
    if (!v) return std::nullopt;
    return number(*v, {path, key});
}

std::optional<int> LibraryParser::optInteger(const Members& j, std::string_view key, const std::string& path) const {
    const auto v = member(j, key);
    if (!v) return std::nullopt;
    return integer(*v, {path, key});
}

std::optional<std::string_view> LibraryParser::optString(const Members& j, std::string_view key,
                                                         const std::string& path) const {
    const auto v = member(j, key);
    if (!v) return std::nullopt;
    return str(*v, {path, key});
}

std::optional<bool> LibraryParser::optBoolean(const Members& j, std::string_view key, const std::string& path) const {
    const auto v = member(j, key);
    if (!v) return std::nullopt;
    return boolean(*v, {path, key});
}

// The bounds are inclusive. The fallback is returned unchecked, so a caller must pass one that
// suits it.
int LibraryParser::frameIn(const Members& j, std::string_view key, const std::string& path, int fallback, int first,
                           int last) const {
    const std::optional<int> v = optInteger(j, key, path);
    if (!v) return fallback;
    if (*v < first || *v > last)
        fail(join(path, key), "frame " + std::to_string(*v) + " is outside " + span(first, last));
    return *v;
}

double LibraryParser::numberIn(const Members& j, std::string_view key, const std::string& path, double fallback,
                               double lo, double hi) const {
    const std::optional<double> v = optNumber(j, key, path);
    if (!v) return fallback;
    // Both bounds are inclusive, and as with frameIn the fallback is not tested against them.
    if (*v < lo || *v > hi) {
        // Words the range without an upper end where there is none: an alpha of 1.5 gives "must be
        // within 0..1, got 1.5", a width of -2 gives "must be at least 0, got -2".
        const std::string range =
            hi == HUGE_VAL ? "at least " + numberText(lo) : "within " + numberText(lo) + ".." + numberText(hi);
        fail(join(path, key), "must be " + range + ", got " + numberText(*v));
    }
    return *v;
}

}  // namespace platform
