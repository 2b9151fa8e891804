/*
 * Records drawing calls as a list of shapes, each carrying the fill and line style in force when
 * it was started. Successive lineTo calls extend one open path, found by its index in the list,
 * until a move, a fill change or a clear closes it.
 */
#include "platform/display/Graphics.h"

#include <cmath>

namespace platform {

void Graphics::clear() {
    shapes_.clear();
    // The open path's index would otherwise point into the emptied list.
    closePath();
    filling_ = stroking_ = false;
}

ArtShape Graphics::styled(ArtShape::Kind kind) const {
    ArtShape s;
    s.kind = kind;
    s.hasFill = filling_;
    s.fillColor = fillColor_;
    s.fillAlpha = fillAlpha_;
    s.hasStroke = stroking_;
    s.strokeColor = strokeColor_;
    s.strokeAlpha = strokeAlpha_;
    s.strokeWidth = strokeWidth_;
    return s;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    // Ends the path under the old fill, so the next lineTo starts a shape with the new one.
    closePath();
    filling_ = true;
    fillColor_ = color & 0xFFFFFF;
    fillAlpha_ = alpha;
}

void Graphics::endFill() {
    closePath();
    filling_ = false;
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    // NaN switches lines off, while a thickness of 0 still counts as a stroke.
    stroking_ = !std::isnan(thickness);
    strokeWidth_ = std::isnan(thickness) ? 0 : thickness;
    strokeColor_ = color & 0xFFFFFF;
    strokeAlpha_ = alpha;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    ArtShape s = styled(ArtShape::Kind::Rect);
    s.x = x; s.y = y; s.width = width; s.height = height;
    shapes_.push_back(s);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth) {
    ArtShape s = styled(ArtShape::Kind::RoundRect);
    // The argument is a full corner width, so 10 gives a radius of 5.
    s.x = x; s.y = y; s.width = width; s.height = height; s.radius = ellipseWidth / 2;
    shapes_.push_back(s);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    ArtShape s = styled(ArtShape::Kind::Ellipse);
    s.x = x; s.y = y; s.width = width; s.height = height;
    shapes_.push_back(s);
}

void Graphics::moveTo(double x, double y) {
    closePath();
    penX_ = x;
    penY_ = y;
}

void Graphics::lineTo(double x, double y) {
    // The first segment starts at the pen. From (0, 0), lines to (10, 0) and (10, 5) make one
    // shape with points 0, 0, 10, 0, 10, 5.
    if (openPath_ < 0) {
        ArtShape s = styled(filling_ ? ArtShape::Kind::Polygon : ArtShape::Kind::Line);
        s.points = {penX_, penY_};
        shapes_.push_back(s);
        // An index stays valid when the list grows and moves its shapes, so a rectangle drawn in
        // between does not disturb the path.
        openPath_ = int(shapes_.size()) - 1;
    }
    shapes_[size_t(openPath_)].points.push_back(x);
    shapes_[size_t(openPath_)].points.push_back(y);
    penX_ = x;
    penY_ = y;
}

}  // namespace platform
