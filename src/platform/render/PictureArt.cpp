/*
 * Wraps the caller's pixel buffer in a cairo surface and draws on it in place, converting the
 * pixels to cairo's premultiplied form before and back afterwards.
 */
#include "platform/render/PictureArt.h"

#include <algorithm>

#include <cairo.h>

#include "platform/display/PremultipliedPixel.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/ShapePainter.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {

void PictureArt::paint(const std::vector<ArtLayer>& layers, std::vector<uint32_t>& pixels, int width, int height) {
    // Cairo writes width * height pixels into this memory, so a buffer of another size is left
    // untouched.
    if (pixels.size() != size_t(width) * size_t(height)) return;
    for (uint32_t& p : pixels) p = premultipliedPixel(p);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    ShapePainter::prepare(cr);
    {
        // The scope ends the painter before its cairo context is destroyed.
        TextLayoutCache text;
        ShapePainter painter(cr, text);
        const Matrix identity;
        const ColorTransform plain;
        for (const ArtLayer& layer : layers)
            for (const ArtShape& shape : layer.shapes) painter.draw(shape, identity, plain);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the buffer before the loop below reads it.
    cairo_surface_flush(surface);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    for (uint32_t& p : pixels) p = straightPixel(p);
}

}  // namespace platform
