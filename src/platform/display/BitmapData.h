#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Object.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// Pixels as 0xAARRGGBB. Library pictures are placeholders: a fill colour and
// the picture's name, drawn by the renderer. A bitmap of one colour keeps
// only that colour until a pixel of its own is set or the pixels are read.
class BitmapData : public Object {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& area, uint32_t argb);
    // Empty once disposed.
    const std::vector<uint32_t>& pixels() const;
    // Changes whenever the pixels may have changed; never the same for two
    // bitmaps, so a drawing cache keyed by it is never stale.
    uint64_t contentStamp() const { return stamp_; }
    void dispose();

    // Draws the pixels when they are first needed (a library picture drawn
    // from art): `draw` gets the width × height pixels, filled with the
    // bitmap's colour, to paint over. Filling the whole bitmap drops it.
    using Drawing = std::function<void(std::vector<uint32_t>& pixels, int width, int height)>;
    void drawOnFirstUse(Drawing draw);
    // Hands the pending drawing, if any, to `run`, which may run the work it
    // is given on another thread (once, or never). The pixels come out the
    // same: when first needed they are taken from that work, waited for
    // while it runs, or drawn here if it has not started.
    using Runner = std::function<void(std::function<void()> work)>;
    void drawAhead(const Runner& run);
    // True when reading the pixels waits for no drawing (none pending, or
    // the one handed over is finished).
    bool pixelsReady() const;
    // The pixels premultiplied by their alpha (as a renderer draws them),
    // when a drawing made ahead made them too and the pixels have not
    // changed since; else null.
    const std::vector<uint32_t>* premultipliedPixels() const;

    std::string placeholderLabel;

private:
    int width_, height_;
    bool transparent_;
    bool disposed_ = false;
    // The colour of every pixel while `pixels_` is not made yet.
    uint32_t fill_ = 0;
    mutable std::vector<uint32_t> pixels_;
    mutable Drawing pendingDrawing_;
    // The pending drawing once handed over by drawAhead.
    class DrawingAhead;
    mutable std::shared_ptr<DrawingAhead> ahead_;
    // The premultiplied copy made with it (empty: the pixels are opaque, so
    // the same), valid while the stamp is premultipliedStamp_.
    mutable std::vector<uint32_t> premultiplied_;
    mutable uint64_t premultipliedStamp_ = 0;
    static void premultiplyInto(const std::vector<uint32_t>& pixels, std::vector<uint32_t>& premultiplied);
    mutable uint64_t stamp_ = 0;

    void touch() const;

    void makePixels() const;
};

}  // namespace platform
