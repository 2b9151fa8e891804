#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/ShapePainter.h"
#include "platform/render/TextLayoutCache.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct cairo_path cairo_path_t;

namespace platform {

// Draws a stage's display list into an image (cairo, ARGB32), without any
// display. While a renderer exists, text fields measure with its fonts.
class Renderer {
public:
    explicit Renderer(int width = Stage::kWidth, int height = Stage::kHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the stage colour (settings "display.backgroundColor", else
    // black) and draws the stage.
    void render(const Stage& stage);
    // The same picture, but only the areas that may have changed since the
    // previous call are cleared and drawn (everything the first time and
    // after `render`). Returns those areas: empty when nothing changed.
    const std::vector<DamageTracker::Box>& renderChanges(const Stage& stage);

    // The window's way with pictures (ShapeCache::setDeferred): no frame
    // makes a picture or waits for one; an object is drawn straight until
    // the workers have made its picture.
    void setDeferredPictures(bool on) { shapes_->setDeferred(on); }

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    // 0xAARRGGBB (not premultiplied); 0 outside the image.
    uint32_t pixel(int x, int y) const;
    // False, with the reason logged, when the file cannot be written.
    bool writePng(const std::string& path) const;

    TextLayoutCache& textCache() const { return *text_; }
    const ShapeCache& shapeCache() const { return *shapes_; }
    const PangoTextMeasurer& measurer() const { return *measurer_; }

private:
    // What a walk step hands to its children (one pointer, so the visitor
    // lambdas stay small).
    struct Frame {
        Matrix matrix;
        ColorTransform color;
    };

    // Clears the surface and draws the stage.
    void draw(const Stage& stage);
    // Redraws only the areas.
    void drawAreas(const Stage& stage, const std::vector<DamageTracker::Box>& areas);
    // Clears to the stage colour (within the clip unless `wholeSurface`) and
    // walks the stage on `cr_`.
    void clearAndDraw(const Stage& stage, bool wholeSurface);
    // Logs a failed drawing and starts a new context; the next frame is drawn whole.
    void finishFrame();
    // The frame the object is drawn in (matrix and colour; `group`: drawn
    // whole, then faded); false when nothing of it is drawn.
    bool frameOf(const DisplayObject& object, const Frame& parent, Frame& frame, bool& group) const;
    void drawObject(const DisplayObject& object, const Frame& parent);
    static bool hasRenderChildren(const DisplayObject& object);
    // An object under the cover: it and its children are followed, not drawn.
    void noticeHidden(const DisplayObject& object, const Frame& parent);
    void drawContent(const DisplayObject& object, const Frame& frame);
    // The mask's outline on the surface (clipped to its box), or null when it has no area.
    cairo_path_t* maskOutline(const DisplayObject& mask);
    void addMaskArea(const DisplayObject& object, const Matrix& m);
    uint32_t backgroundColor();

    int width_, height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::shared_ptr<TextLayoutCache> text_;
    std::unique_ptr<PangoTextMeasurer> measurer_;
    std::unique_ptr<ShapePainter> painter_;
    std::unique_ptr<ShapeCache> shapes_;
    bool backgroundWarned_ = false;
    std::unique_ptr<DamageTracker> damage_;  // made by the first renderChanges
    bool skipping_ = false;                  // drawObject leaves out what misses the damage
    // The stage's cover this frame (StageCover), its containers, and whether
    // the walk has yet to reach it.
    const DisplayObject* cover_ = nullptr;
    std::vector<const DisplayObject*> coverPath_;
    bool covered_ = false;
};

}  // namespace platform
