#include "platform/library/LibraryParser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/library/LibraryError.h"

namespace platform {

namespace {

using Json = nlohmann::json;

std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string at(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::string span(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }

std::string describe(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a number";
    default: return "an unknown value";
    }
}

std::string numberText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

bool isComment(std::string_view key) { return !key.empty() && key.front() == '_'; }

bool oneOf(const std::string& v, std::initializer_list<std::string_view> options) {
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

const Json* member(const Json& j, std::string_view key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// "rrggbb" -> colour; nullopt unless exactly six hex digits.
std::optional<uint32_t> hexColour(std::string_view digits) {
    if (digits.size() != 6) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// SAX pass that reports the first syntax error or repeated key, with the
// symbol and field it is in.
struct KeyChecker {
    struct Level {
        bool isArray = false;
        size_t index = 0;  // elements seen so far, in an array
        std::set<std::string> keys;
        std::string key;   // last key, in an object
    };

    KeyChecker(const std::string& file, std::string_view text) : file(file), text(text) {}

    bool value() {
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
        if (top.keys.insert(k).second) {
            top.key = k;
            return true;
        }
        if (stack.size() == 2 && stack[0].key == "symbols") {
            error.emplace(file, k, "", "defined twice in this file");
        } else if (stack.size() >= 3 && stack[0].key == "symbols") {
            std::string path;
            for (size_t i = 2; i + 1 < stack.size(); ++i)
                path = stack[i].isArray ? at(path, stack[i].index) : join(path, stack[i].key);
            error.emplace(file, stack[1].key, join(path, k), "given twice");
        } else {
            error.emplace(file, "key '" + k + "' given twice");
        }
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

LibraryParser::LibraryParser(std::string fileName) : file_(std::move(fileName)) {}

void LibraryParser::fail(const std::string& field, const std::string& what) const {
    throw LibraryError(file_, symbol_, field, what);
}

// ---------------------------------------------------------------------------
// Whole file

Json LibraryParser::parseJson(std::string_view text) {
    // A first pass over the text finds syntax errors and repeated keys (the
    // DOM keeps only the last of two equal keys, which would silently drop a
    // symbol or a label); the second builds the DOM.
    KeyChecker checker(file_, text);
    Json::sax_parse(text.begin(), text.end(), &checker);
    if (checker.error) throw *checker.error;
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw LibraryError(file_, std::string("not valid JSON: ") + e.what());
    }
}

std::vector<SymbolDef> LibraryParser::parse(std::string_view text) {
    symbol_.clear();
    const Json root = parseJson(text);
    if (!root.is_object()) throw LibraryError(file_, "expected an object with \"symbols\", got " + describe(root));
    for (const auto& [key, value] : root.items())
        if (key != "symbols" && !isComment(key)) throw LibraryError(file_, "unknown top-level key '" + key + "'");
    const Json* symbols = member(root, "symbols");
    if (!symbols) throw LibraryError(file_, "missing \"symbols\"");
    if (!symbols->is_object()) throw LibraryError(file_, "\"symbols\" must be an object, got " + describe(*symbols));

    std::vector<SymbolDef> defs;
    defs.reserve(symbols->size());
    try {
        for (const auto& [name, value] : symbols->items()) defs.push_back(parseSymbol(name, value));
    } catch (const Json::exception& e) {
        // Every access is type-checked first; this only guards against a missed case.
        throw LibraryError(file_, symbol_, "", e.what());
    }
    symbol_.clear();
    return defs;  // the object's keys come sorted
}

// ---------------------------------------------------------------------------
// Symbols

SymbolDef LibraryParser::parseSymbol(const std::string& name, const Json& j) {
    symbol_ = name;
    if (name.empty()) fail("", "a symbol name must not be empty");
    object(j, "");

    SymbolDef def;
    def.name = name;
    def.file = file_;

    const std::string kind = optString(j, "kind", "").value_or("movieclip");
    if (kind == "movieclip") {
        checkKeys(j, "", {"kind", "frames", "labels", "scenes", "children", "sounds", "art"}, "a movieclip symbol");
        def.kind = SymbolKind::MovieClip;
        def.totalFrames = optInteger(j, "frames", "").value_or(1);
        if (def.totalFrames < 1) fail("frames", "must be at least 1, got " + std::to_string(def.totalFrames));
        parseScenes(j, def);
        parseLabels(j, def);
        parseChildren(j, def);
        parseSounds(j, def);
        parseArt(j, def);
    } else if (kind == "button") {
        checkKeys(j, "", {"kind", "frames", "children", "sounds", "art"}, "a button symbol");
        def.kind = SymbolKind::Button;
        def.totalFrames = optInteger(j, "frames", "").value_or(4);
        if (def.totalFrames != 4)
            fail("frames", "a button has exactly 4 frames (up, over, down, hit), got " +
                               std::to_string(def.totalFrames));
        parseChildren(j, def);
        parseSounds(j, def);
        parseArt(j, def);
    } else if (kind == "text") {
        checkKeys(j, "", {"kind", "text"}, "a text symbol");
        def.kind = SymbolKind::Text;
        if (const Json* t = member(j, "text")) def.text = parseText(*t, "text");
    } else if (kind == "bitmap") {
        checkKeys(j, "", {"kind", "bitmap"}, "a bitmap symbol");
        def.kind = SymbolKind::Bitmap;
        if (const Json* b = member(j, "bitmap")) def.bitmap = parseBitmap(*b, "bitmap");
    } else if (kind == "shape") {
        checkKeys(j, "", {"kind", "art"}, "a shape symbol");
        def.kind = SymbolKind::Shape;
        parseArt(j, def);
    } else {
        fail("kind", "unknown kind '" + kind + "' (expected movieclip, button, text, bitmap or shape)");
    }
    return def;
}

namespace {
int sceneIndexOf(const SymbolDef& def, int frame) {
    for (size_t i = 0; i < def.scenes.size(); ++i)
        if (frame >= def.scenes[i].from && frame <= def.scenes[i].to) return int(i);
    return -1;
}
}  // namespace

void LibraryParser::parseLabels(const Json& j, SymbolDef& def) {
    const Json* labels = member(j, "labels");
    if (!labels) return;
    object(*labels, "labels");
    for (const auto& [key, value] : labels->items()) {
        if (isComment(key)) continue;
        const std::string field = join("labels", key);
        int frame = 0;
        const char* end = key.data() + key.size();
        auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        if (key.empty() || !std::all_of(key.begin(), key.end(), isDigit))
            fail(field, "a label key must be a frame number");
        auto [ptr, ec] = std::from_chars(key.data(), end, frame);
        if (ec != std::errc() || ptr != end || frame < 1 || frame > def.totalFrames)
            fail(field, "label on frame " + key + ", outside the symbol's frames " + span(1, def.totalFrames));
        const std::string name = str(value, field);
        if (name.empty()) fail(field, "a label name must not be empty");
        for (const FrameLabelDef& other : def.labels) {
            if (other.frame == frame) fail(field, "a second label on frame " + std::to_string(frame));
            // A label may repeat in another scene ("loadMission" in two), never within one.
            if (other.name == name && sceneIndexOf(def, other.frame) == sceneIndexOf(def, frame))
                fail(field, "label '" + name + "' is already on frame " + std::to_string(other.frame) +
                                (def.scenes.empty() ? "" : " of the same scene"));
        }
        def.labels.push_back({name, frame});
    }
    std::sort(def.labels.begin(), def.labels.end(),
              [](const FrameLabelDef& a, const FrameLabelDef& b) { return a.frame < b.frame; });
}

void LibraryParser::parseScenes(const Json& j, SymbolDef& def) {
    const Json* scenes = member(j, "scenes");
    if (!scenes) return;
    array(*scenes, "scenes");
    std::set<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const std::string path = at("scenes", i);
        const Json& s = object((*scenes)[i], path);
        checkKeys(s, path, {"name", "from", "to"}, "a scene");
        SceneDef scene;
        const std::optional<std::string> name = optString(s, "name", path);
        if (!name || name->empty()) fail(join(path, "name"), "a scene needs a non-empty name");
        if (!names.insert(*name).second) fail(join(path, "name"), "a second scene named '" + *name + "'");
        scene.name = *name;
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
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return def.scenes[a].from < def.scenes[b].from; });
    int next = 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const SceneDef& s = def.scenes[order[k]];
        const std::string field = join(at("scenes", order[k]), "from");
        if (k == 0 && s.from != 1)
            fail(field, "the first scene must start at frame 1, got " + std::to_string(s.from));
        if (s.from < next) {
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
    if (def.scenes[last].to != def.totalFrames)
        fail(join(at("scenes", last), "to"), "the last scene must end at the last frame (" +
                                                 std::to_string(def.totalFrames) + "), got " +
                                                 std::to_string(def.scenes[last].to));
    std::vector<SceneDef> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(std::move(def.scenes[i]));
    def.scenes = std::move(sorted);
}

void LibraryParser::parseChildren(const Json& j, SymbolDef& def) {
    const Json* children = member(j, "children");
    if (!children) return;
    array(*children, "children");
    std::vector<ChildPlacement> list;
    for (size_t i = 0; i < children->size(); ++i) {
        const std::string path = at("children", i);
        const Json& c = object((*children)[i], path);
        checkKeys(c, path,
                  {"depth", "symbol", "name", "from", "to", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                   "visible", "tween", "keyframes"},
                  "a child");
        ChildPlacement child;
        const std::optional<int> depth = optInteger(c, "depth", path);
        if (!depth) fail(path, "a child needs a \"depth\"");
        child.depth = *depth;
        const std::optional<std::string> symbol = optString(c, "symbol", path);
        if (!symbol || symbol->empty()) fail(join(path, "symbol"), "a child needs the name of its symbol");
        child.symbol = *symbol;
        child.name = optString(c, "name", path).value_or("");
        child.from = frameIn(c, "from", path, 1, 1, def.totalFrames);
        child.to = frameIn(c, "to", path, def.totalFrames, 1, def.totalFrames);
        if (child.from > child.to)
            fail(join(path, "to"), "the child ends (" + std::to_string(child.to) + ") before it starts (" +
                                       std::to_string(child.from) + ")");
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
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(list[a].depth, list[a].from) < std::pair(list[b].depth, list[b].from);
    });
    for (size_t k = 1; k < order.size(); ++k) {
        const ChildPlacement& a = list[order[k - 1]];
        const ChildPlacement& b = list[order[k]];
        if (a.depth == b.depth && b.from <= a.to)
            fail(at("children", order[k]), "overlaps children[" + std::to_string(order[k - 1]) + "] at depth " +
                                               std::to_string(b.depth) + " (frames " + span(a.from, a.to) + ")");
    }
    for (size_t i : order) def.children.push_back(std::move(list[i]));
}

void LibraryParser::parseKeyframes(const Json& j, const std::string& path, ChildPlacement& child) {
    const Json* keyframes = member(j, "keyframes");
    if (!keyframes) return;
    const std::string listPath = join(path, "keyframes");
    array(*keyframes, listPath);
    for (size_t i = 0; i < keyframes->size(); ++i) {
        const std::string kpath = at(listPath, i);
        const Json& k = object((*keyframes)[i], kpath);
        checkKeys(k, kpath, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"},
                  "a keyframe");
        const PlacementKeyframe& prev = child.keyframes.back();
        if (!member(k, "frame")) fail(kpath, "a keyframe needs a \"frame\"");
        PlacementKeyframe key;
        key.frame = *optInteger(k, "frame", kpath);
        if (key.frame <= prev.frame || key.frame > child.to)
            fail(join(kpath, "frame"), "keyframe on frame " + std::to_string(key.frame) + "; expected after frame " +
                                           std::to_string(prev.frame) + " and at most " + std::to_string(child.to));
        key.transform = prev.transform;
        readTransform(k, kpath, key.transform);
        key.tween = optBoolean(k, "tween", kpath).value_or(false);
        child.keyframes.push_back(key);
    }
}

void LibraryParser::readTransform(const Json& j, const std::string& path, PlacementTransform& t) {
    t.x = optNumber(j, "x", path).value_or(t.x);
    t.y = optNumber(j, "y", path).value_or(t.y);
    t.scaleX = optNumber(j, "scaleX", path).value_or(t.scaleX);
    t.scaleY = optNumber(j, "scaleY", path).value_or(t.scaleY);
    t.rotation = optNumber(j, "rotation", path).value_or(t.rotation);
    t.alpha = numberIn(j, "alpha", path, t.alpha, 0, 1);
    t.visible = optBoolean(j, "visible", path).value_or(t.visible);
}

void LibraryParser::parseSounds(const Json& j, SymbolDef& def) {
    const Json* sounds = member(j, "sounds");
    if (!sounds) return;
    array(*sounds, "sounds");
    for (size_t i = 0; i < sounds->size(); ++i) {
        const std::string path = at("sounds", i);
        const Json& s = object((*sounds)[i], path);
        checkKeys(s, path, {"frame", "file", "loops"}, "a sound");
        if (!member(s, "frame")) fail(path, "a sound needs a \"frame\"");
        TimelineSoundDef sound;
        sound.frame = frameIn(s, "frame", path, 1, 1, def.totalFrames);
        sound.file = optString(s, "file", path).value_or("");
        if (sound.file.empty()) fail(join(path, "file"), "a sound needs a file name");
        sound.loops = optInteger(s, "loops", path).value_or(1);
        if (sound.loops < 1) fail(join(path, "loops"), "must be at least 1, got " + std::to_string(sound.loops));
        def.sounds.push_back(std::move(sound));
    }
    std::stable_sort(def.sounds.begin(), def.sounds.end(),
                     [](const TimelineSoundDef& a, const TimelineSoundDef& b) { return a.frame < b.frame; });
}

// ---------------------------------------------------------------------------
// Art

void LibraryParser::parseArt(const Json& j, SymbolDef& def) {
    const Json* art = member(j, "art");
    if (!art) return;
    array(*art, "art");
    for (size_t i = 0; i < art->size(); ++i) {
        const std::string path = at("art", i);
        const Json& l = object((*art)[i], path);
        checkKeys(l, path, {"from", "to", "shapes"}, "an art layer");
        ArtLayer layer;
        layer.from = frameIn(l, "from", path, 1, 1, def.totalFrames);
        layer.to = frameIn(l, "to", path, def.totalFrames, 1, def.totalFrames);
        if (layer.from > layer.to)
            fail(join(path, "to"), "the layer ends (" + std::to_string(layer.to) + ") before it starts (" +
                                       std::to_string(layer.from) + ")");
        if (const Json* shapes = member(l, "shapes")) {
            const std::string spath = join(path, "shapes");
            array(*shapes, spath);
            for (size_t s = 0; s < shapes->size(); ++s) layer.shapes.push_back(parseShape((*shapes)[s], at(spath, s)));
        }
        def.art.push_back(std::move(layer));
    }
}

ArtShape LibraryParser::parseShape(const Json& j, const std::string& path) {
    object(j, path);
    const std::optional<std::string> type = optString(j, "type", path);
    if (!type) fail(path, "a shape needs a \"type\"");

    ArtShape s;
    using K = ArtShape::Kind;
    std::vector<std::string_view> keys = {"type", "fill", "alpha", "stroke", "strokeAlpha", "strokeWidth", "gradient"};
    const std::initializer_list<std::string_view> box = {"x", "y", "w", "h"};
    if (*type == "rect" || *type == "ellipse" || *type == "roundRect") {
        s.kind = *type == "rect" ? K::Rect : *type == "ellipse" ? K::Ellipse : K::RoundRect;
        keys.insert(keys.end(), box);
        if (s.kind == K::RoundRect) keys.push_back("r");
    } else if (*type == "polygon" || *type == "line") {
        s.kind = *type == "polygon" ? K::Polygon : K::Line;
        keys.push_back("points");
    } else if (*type == "text") {
        s.kind = K::Text;
        keys.insert(keys.end(), box);
        keys.insert(keys.end(), {"text", "size", "color", "align", "bold"});
    } else if (*type == "bitmap") {
        s.kind = K::Bitmap;
        keys.insert(keys.end(), box);
        keys.push_back("label");
    } else {
        fail(join(path, "type"), "unknown shape type '" + *type +
                                     "' (expected rect, roundRect, ellipse, polygon, line, text or bitmap)");
    }
    checkKeys(j, path, keys, "a " + *type + " shape");

    s.x = optNumber(j, "x", path).value_or(0);
    s.y = optNumber(j, "y", path).value_or(0);
    s.width = optNumber(j, "w", path).value_or(0);
    s.height = optNumber(j, "h", path).value_or(0);
    s.radius = numberIn(j, "r", path, 0, 0, HUGE_VAL);

    if (s.kind == K::Polygon || s.kind == K::Line) {
        const std::string field = join(path, "points");
        const Json* points = member(j, "points");
        if (!points) fail(path, "a " + *type + " needs \"points\"");
        array(*points, field);
        const size_t least = s.kind == K::Polygon ? 6 : 4;
        if (points->size() % 2 != 0 || points->size() < least)
            fail(field, "expected x,y pairs, at least " + std::to_string(least / 2) + " points; got " +
                            std::to_string(points->size()) + " numbers");
        for (size_t i = 0; i < points->size(); ++i) s.points.push_back(number((*points)[i], at(field, i)));
    }

    // Lines and captions have no fill unless one is given; lines are stroked
    // black unless told otherwise.
    s.hasFill = s.kind != K::Line && s.kind != K::Text;
    if (const Json* fill = member(j, "fill")) {
        s.hasFill = !(fill->is_string() && fill->get<std::string>() == "none");
        if (s.hasFill) s.fillColor = colour(*fill, join(path, "fill"));
    }
    s.fillAlpha = numberIn(j, "alpha", path, 1, 0, 1);
    if (const Json* g = member(j, "gradient")) {
        s.gradient = parseGradient(*g, join(path, "gradient"));
        s.hasFill = true;
    }
    s.hasStroke = s.kind == K::Line;
    if (const Json* stroke = member(j, "stroke")) {
        s.hasStroke = !(stroke->is_string() && stroke->get<std::string>() == "none");
        if (s.hasStroke) s.strokeColor = colour(*stroke, join(path, "stroke"));
    }
    s.strokeAlpha = numberIn(j, "strokeAlpha", path, 1, 0, 1);
    s.strokeWidth = numberIn(j, "strokeWidth", path, 1, 0, HUGE_VAL);

    if (s.kind == K::Text) {
        s.text = optString(j, "text", path).value_or("");
        s.textSize = numberIn(j, "size", path, s.textSize, 0, HUGE_VAL);
        if (s.textSize <= 0) fail(join(path, "size"), "must be above 0");
        if (const Json* c = member(j, "color")) s.textColor = colour(*c, join(path, "color"));
        s.align = optString(j, "align", path).value_or(s.align);
        if (!oneOf(s.align, {"left", "center", "right"}))
            fail(join(path, "align"), "unknown alignment '" + s.align + "' (expected left, center or right)");
        s.bold = optBoolean(j, "bold", path).value_or(false);
    }
    if (s.kind == K::Bitmap) s.label = optString(j, "label", path).value_or("");
    return s;
}

Gradient LibraryParser::parseGradient(const Json& j, const std::string& path) {
    object(j, path);
    checkKeys(j, path, {"type", "angle", "stops"}, "a gradient");
    Gradient g;
    const std::string type = optString(j, "type", path).value_or("linear");
    if (type == "linear") g.type = Gradient::Type::Linear;
    else if (type == "radial") g.type = Gradient::Type::Radial;
    else fail(join(path, "type"), "unknown gradient type '" + type + "' (expected linear or radial)");
    g.angle = optNumber(j, "angle", path).value_or(0);

    const std::string field = join(path, "stops");
    const Json* stops = member(j, "stops");
    if (!stops) fail(path, "a gradient needs \"stops\"");
    array(*stops, field);
    if (stops->size() < 2) fail(field, "a gradient needs at least 2 stops");
    for (size_t i = 0; i < stops->size(); ++i) {
        const std::string spath = at(field, i);
        const Json& s = array((*stops)[i], spath);
        if (s.size() != 2 && s.size() != 3) fail(spath, "expected [ratio, colour] or [ratio, colour, alpha]");
        GradientStop stop;
        stop.ratio = number(s[0], at(spath, 0));
        if (stop.ratio < 0 || stop.ratio > 1)
            fail(at(spath, 0), "ratio must be within 0..1, got " + numberText(stop.ratio));
        if (!g.stops.empty() && stop.ratio < g.stops.back().ratio)
            fail(at(spath, 0), "ratios must not go down (the stop before is at " +
                                   numberText(g.stops.back().ratio) + ")");
        stop.color = colour(s[1], at(spath, 1));
        if (s.size() == 3) {
            stop.alpha = number(s[2], at(spath, 2));
            if (stop.alpha < 0 || stop.alpha > 1)
                fail(at(spath, 2), "alpha must be within 0..1, got " + numberText(stop.alpha));
        }
        g.stops.push_back(stop);
    }
    return g;
}

TextDef LibraryParser::parseText(const Json& j, const std::string& path) {
    object(j, path);
    checkKeys(j, path,
              {"text", "size", "color", "align", "autoSize", "width", "height", "wordWrap", "multiline", "bold",
               "selectable"},
              "a text field");
    TextDef t;
    t.text = optString(j, "text", path).value_or(t.text);
    t.size = numberIn(j, "size", path, t.size, 0, HUGE_VAL);
    if (t.size <= 0) fail(join(path, "size"), "must be above 0");
    if (const Json* c = member(j, "color")) t.color = colour(*c, join(path, "color"));
    t.align = optString(j, "align", path).value_or(t.align);
    if (!oneOf(t.align, {"left", "center", "right"}))
        fail(join(path, "align"), "unknown alignment '" + t.align + "' (expected left, center or right)");
    t.autoSize = optString(j, "autoSize", path).value_or(t.autoSize);
    if (!oneOf(t.autoSize, {"none", "left", "center", "right"}))
        fail(join(path, "autoSize"), "unknown autoSize '" + t.autoSize + "' (expected none, left, center or right)");
    t.width = numberIn(j, "width", path, t.width, 0, HUGE_VAL);
    t.height = numberIn(j, "height", path, t.height, 0, HUGE_VAL);
    t.wordWrap = optBoolean(j, "wordWrap", path).value_or(t.wordWrap);
    t.multiline = optBoolean(j, "multiline", path).value_or(t.multiline);
    t.bold = optBoolean(j, "bold", path).value_or(t.bold);
    t.selectable = optBoolean(j, "selectable", path).value_or(t.selectable);
    return t;
}

BitmapDef LibraryParser::parseBitmap(const Json& j, const std::string& path) {
    object(j, path);
    checkKeys(j, path, {"width", "height", "color", "alpha", "label"}, "a bitmap");
    BitmapDef b;
    b.width = optInteger(j, "width", path).value_or(b.width);
    if (b.width < 1) fail(join(path, "width"), "must be at least 1, got " + std::to_string(b.width));
    b.height = optInteger(j, "height", path).value_or(b.height);
    if (b.height < 1) fail(join(path, "height"), "must be at least 1, got " + std::to_string(b.height));
    if (const Json* c = member(j, "color")) b.color = colour(*c, join(path, "color"));
    b.alpha = numberIn(j, "alpha", path, b.alpha, 0, 1);
    b.label = optString(j, "label", path).value_or("");
    return b;
}

// ---------------------------------------------------------------------------
// Typed access

void LibraryParser::checkKeys(const Json& j, const std::string& path, const std::vector<std::string_view>& allowed,
                              const std::string& owner) const {
    for (const auto& [key, value] : j.items()) {
        if (isComment(key) || std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        fail(join(path, key), "not a field of " + owner + " (expected " + listOf(allowed) + ")");
    }
}

const Json& LibraryParser::object(const Json& j, const std::string& field) const {
    if (!j.is_object()) fail(field, "expected an object, got " + describe(j));
    return j;
}

const Json& LibraryParser::array(const Json& j, const std::string& field) const {
    if (!j.is_array()) fail(field, "expected an array, got " + describe(j));
    return j;
}

double LibraryParser::number(const Json& j, const std::string& field) const {
    if (!j.is_number()) fail(field, "expected a number, got " + describe(j));
    const double v = j.get<double>();
    if (!std::isfinite(v)) fail(field, "number out of range");
    return v;
}

int LibraryParser::integer(const Json& j, const std::string& field) const {
    if (!j.is_number()) fail(field, "expected a whole number, got " + describe(j));
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(INT_MAX)) fail(field, "number out of range: " + j.dump());
        return int(j.get<uint64_t>());
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) fail(field, "number out of range: " + j.dump());
        return int(v);
    }
    const double v = j.get<double>();
    if (!std::isfinite(v) || v != std::floor(v)) fail(field, "expected a whole number, got " + j.dump());
    if (v < double(INT_MIN) || v > double(INT_MAX)) fail(field, "number out of range: " + j.dump());
    return int(v);
}

uint32_t LibraryParser::colour(const Json& j, const std::string& field) const {
    if (j.is_number_integer()) {
        const int64_t v = j.is_number_unsigned() ? int64_t(std::min<uint64_t>(j.get<uint64_t>(), 1u << 31))
                                                 : j.get<int64_t>();
        if (v < 0 || v > 0xFFFFFF) fail(field, "colour out of range: " + j.dump() + " (expected 0 to 0xFFFFFF)");
        return uint32_t(v);
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        std::optional<uint32_t> c;
        const std::string_view v = s;
        if (v.size() == 7 && v[0] == '#') c = hexColour(v.substr(1));
        else if (v.size() == 8 && (v.substr(0, 2) == "0x" || v.substr(0, 2) == "0X")) c = hexColour(v.substr(2));
        if (c) return *c;
        fail(field, "bad colour '" + s + "' (expected \"#rrggbb\" or \"0xRRGGBB\")");
    }
    fail(field, "expected a colour, got " + describe(j));
}

std::string LibraryParser::str(const Json& j, const std::string& field) const {
    if (!j.is_string()) fail(field, "expected a string, got " + describe(j));
    return j.get<std::string>();
}

bool LibraryParser::boolean(const Json& j, const std::string& field) const {
    if (!j.is_boolean()) fail(field, "expected true or false, got " + describe(j));
    return j.get<bool>();
}

std::optional<double> LibraryParser::optNumber(const Json& j, std::string_view key, const std::string& path) const {
    const Json* v = member(j, key);
    if (!v) return std::nullopt;
    return number(*v, join(path, key));
}

std::optional<int> LibraryParser::optInteger(const Json& j, std::string_view key, const std::string& path) const {
    const Json* v = member(j, key);
    if (!v) return std::nullopt;
    return integer(*v, join(path, key));
}

std::optional<std::string> LibraryParser::optString(const Json& j, std::string_view key,
                                                    const std::string& path) const {
    const Json* v = member(j, key);
    if (!v) return std::nullopt;
    return str(*v, join(path, key));
}

std::optional<bool> LibraryParser::optBoolean(const Json& j, std::string_view key, const std::string& path) const {
    const Json* v = member(j, key);
    if (!v) return std::nullopt;
    return boolean(*v, join(path, key));
}

int LibraryParser::frameIn(const Json& j, std::string_view key, const std::string& path, int fallback, int first,
                           int last) const {
    const std::optional<int> v = optInteger(j, key, path);
    if (!v) return fallback;
    if (*v < first || *v > last)
        fail(join(path, key), "frame " + std::to_string(*v) + " is outside " + span(first, last));
    return *v;
}

double LibraryParser::numberIn(const Json& j, std::string_view key, const std::string& path, double fallback,
                               double lo, double hi) const {
    const std::optional<double> v = optNumber(j, key, path);
    if (!v) return fallback;
    if (*v < lo || *v > hi) {
        const std::string range =
            hi == HUGE_VAL ? "at least " + numberText(lo) : "within " + numberText(lo) + ".." + numberText(hi);
        fail(join(path, key), "must be " + range + ", got " + numberText(*v));
    }
    return *v;
}

}  // namespace platform
