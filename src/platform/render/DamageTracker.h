#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

namespace platform {

class DisplayObject;
class Stage;
struct ArtShape;

// Finds which areas of the stage look different from the last frame, so the
// renderer redraws (and the window uploads) only those. Each frame it walks
// the display list as the renderer draws it and notes, per drawn object, its
// box on the surface and a digest of everything that decides its look (matrix
// and colour on the surface, shapes, text, bitmap content, and the clips,
// masks and fading groups around it); the damage is the old and the new box
// of every object whose digest or box changed, that came, went or changed
// places in the drawing order.
//
// The shape cache draws an object straight in the frame it changes and from
// its picture in the next one, which may differ by a colour level, so the
// damage of a frame also holds what changed in the frame before.
class DamageTracker {
public:
    // Whole pixels, right and bottom excluded.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
        long long area() const { return empty() ? 0 : (long long)(right - left) * (bottom - top); }
        bool intersects(const Box& o) const {
            return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        Box united(const Box& o) const;
        bool operator==(const Box&) const = default;
    };

    // At most this many boxes; more are merged.
    static constexpr size_t kMaxBoxes = 8;

    DamageTracker(int width, int height);

    // Walks the stage (drawn over `background`, 0xRRGGBB) and returns the
    // areas to redraw: empty when nothing changed, the whole surface the
    // first time, after `forget` and when the background changes.
    const std::vector<Box>& update(const Stage& stage, uint32_t background);
    // The last update asks for the whole surface.
    bool whole() const { return whole_; }
    const std::vector<Box>& damage() const { return damage_; }
    // The object (with what it holds) may draw into the damage; true for an
    // object the last walk did not reach.
    bool touchesDamage(const DisplayObject& object) const;
    // Every object the last walk reached, in drawing order.
    template <class Fn> void forEachObject(Fn&& fn) const {
        for (const Item& item : items_) fn(*item.object);
    }
    // The next update redraws everything (the surface was drawn otherwise).
    void forget() { known_ = false; }

private:
    struct Item {
        const DisplayObject* object = nullptr;
        uint64_t look = 0;  // digest of what decides the object's own pixels
        Box own;            // its own drawing on the surface
        Box all;            // with its children
        bool seen = false;  // matched by the next frame's walk
    };

    Box visit(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& parentColor,
              uint64_t context);
    uint64_t ownLook(const DisplayObject& object, Box& own, const Matrix& m) const;
    uint64_t maskLook(const DisplayObject& mask, bool& hasArea) const;
    Box surfaceBox(double left, double top, double right, double bottom) const;
    void addChange(const Box& box);
    void compare();
    void merge(std::vector<Box>& boxes) const;

    int width_, height_;
    bool known_ = false;  // the previous frame's items describe the surface
    uint32_t background_ = 0;
    std::vector<Item> items_, previous_;
    std::unordered_map<const DisplayObject*, size_t> index_, previousIndex_;
    std::vector<Box> changes_;      // this frame's changed areas
    std::vector<Box> lastChanges_;  // the previous frame's
    bool lastWhole_ = false;
    std::vector<Box> damage_;
    bool whole_ = false;
};

}  // namespace platform
