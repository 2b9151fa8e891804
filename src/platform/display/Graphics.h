#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/ArtShape.h"

namespace platform {

// The drawing API of sprites and shapes; it records ArtShapes.
class Graphics {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    // A NaN thickness turns the outline off.
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    const std::vector<ArtShape>& shapes() const { return shapes_; }

private:
    ArtShape styled(ArtShape::Kind kind) const;
    void closePath() { openPath_ = -1; }

    std::vector<ArtShape> shapes_;
    bool filling_ = false;
    uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    bool stroking_ = false;
    double strokeWidth_ = 1;
    uint32_t strokeColor_ = 0;
    double strokeAlpha_ = 1;
    double penX_ = 0, penY_ = 0;
    int openPath_ = -1;  // index of the shape lineTo extends
};

}  // namespace platform
