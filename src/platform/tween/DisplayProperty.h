#pragma once

#include <optional>
#include <string_view>

namespace platform {

class DisplayObject;

// The display-object properties the tween kits can drive by name. `visible`
// reads as 0 or 1 and any non-zero value sets it.
class DisplayProperty {
public:
    enum Id { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible, Width, Height, Count };

    static std::optional<Id> find(std::string_view name);
    // As find, but an unknown name raises ReferenceError #1069 naming the object's class.
    static Id require(std::string_view name, const DisplayObject& object);
    static const char* name(Id id);

    static double get(const DisplayObject& object, Id id);
    static void set(DisplayObject& object, Id id, double value);

    DisplayProperty() = delete;
};

}  // namespace platform
