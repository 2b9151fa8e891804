#include "platform/render/PictureArt.h"

#include <algorithm>

#include <cairo.h>

#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/ShapePainter.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {

namespace {

uint32_t pictureArtPremultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
}

uint32_t pictureArtStraight(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    const auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

}  // namespace

void PictureArt::paint(const std::vector<ArtLayer>& layers, std::vector<uint32_t>& pixels, int width, int height) {
    if (pixels.size() != size_t(width) * size_t(height)) return;
    for (uint32_t& p : pixels) p = pictureArtPremultiplied(p);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    ShapePainter::prepare(cr);
    {
        TextLayoutCache text;
        ShapePainter painter(cr, text);
        const Matrix identity;
        const ColorTransform plain;
        for (const ArtLayer& layer : layers)
            for (const ArtShape& shape : layer.shapes) painter.draw(shape, identity, plain);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    for (uint32_t& p : pixels) p = pictureArtStraight(p);
}

}  // namespace platform
