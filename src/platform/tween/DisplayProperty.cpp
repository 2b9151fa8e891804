/*
 * Maps property names to ids and ids to getter and setter pairs, so that a tween can look a name
 * up once and then drive the property as a double. A single table serves the lookups by name and
 * the access by id.
 */
#include "platform/tween/DisplayProperty.h"

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/ScriptError.h"

namespace platform {

namespace {

// The captureless lambdas in the table convert to these plain function pointers.
struct Accessor {
    const char* name;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// Rows must stand in the order of the Id enum, since an id is used directly as the row index. A
// new id needs its row at the same position: a row missing at the end would still compile, leaving
// null pointers. For `visible`, the test `v == v` is false for NaN, so NaN hides the object.
const Accessor kTable[DisplayProperty::Count] = {
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"visible", [](const DisplayObject& o) { return o.visible() ? 1.0 : 0.0; },
     [](DisplayObject& o, double v) { o.setVisible(v != 0 && v == v); }},
    {"width", [](const DisplayObject& o) { return o.width(); }, [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); }, [](DisplayObject& o, double v) { o.setHeight(v); }},
};

}  // namespace

// The match is exact and case-sensitive, so "scalex" finds nothing.
std::optional<DisplayProperty::Id> DisplayProperty::find(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (name == kTable[i].name) return Id(i);
    return std::nullopt;
}

DisplayProperty::Id DisplayProperty::require(std::string_view name, const DisplayObject& object) {
    if (auto id = find(name)) return *id;
    throw ScriptError("ReferenceError", 1069,
                      "Error #1069: Property " + std::string(name) + " not found on " + object.className() +
                          " and there is no default value.");
}

const char* DisplayProperty::name(Id id) {
    return kTable[id].name;
}

// The id is not range-checked here or in `name` and `set`; `Count` is not a valid argument.
double DisplayProperty::get(const DisplayObject& object, Id id) {
    return kTable[id].get(object);
}

void DisplayProperty::set(DisplayObject& object, Id id, double value) {
    kTable[id].set(object, value);
}

}  // namespace platform
