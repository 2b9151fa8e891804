/*
 * Keeps a text, its style and its box in step. Changes to the text, style, width, wrapping or
 * auto-size mode end in relayout, which measures the text again and, unless auto-size is "none",
 * refits the box. The box is stored in the field's own space, and width and height convert it with
 * the scale. Colour has no effect on the measurement, so setTextColor skips the layout. One
 * measurer serves all fields, and a field keeps its old measurement after a swap until its next
 * relayout.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/display/EstimatingTextMeasurer.h"
#include "platform/library/SymbolDef.h"

namespace platform {

namespace {

constexpr double kGutter = 2;  // space between box and text on each side

// Not owned: the installed measurer must outlive its use here. Null brings back the built-in
// estimate.
const TextMeasurer* g_measurer = nullptr;

const TextMeasurer& measurer() {
    static const EstimatingTextMeasurer estimate;
    return g_measurer ? *g_measurer : estimate;
}

}  // namespace

void TextField::setMeasurer(const TextMeasurer* m) {
    g_measurer = m;
}

TextField::TextField() {
    if (const SymbolDef* def = symbol(); def && def->kind == SymbolKind::Text) {
        const TextDef& t = def->text;
        style_.size = t.size;
        style_.bold = t.bold;
        color_ = t.color;
        align_ = t.align;
        autoSize_ = t.autoSize;
        wordWrap_ = t.wordWrap;
        multiline = t.multiline;
        selectable = t.selectable;
        boxWidth_ = t.width;
        boxHeight_ = t.height;
        text_ = t.text;
    }
    relayout();
}

int TextField::length() const {
    int n = 0;
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    // Runs hold indices into the old text, so they go with it; appendText comes through here and
    // drops them too.
    runs_.clear();
    relayout();
}

void TextField::setTextColor(uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    runs_.clear();
}

void TextField::setSize(double size) {
    style_.size = size;
    relayout();
}

TextFormat TextField::defaultTextFormat() const {
    TextFormat f;
    f.color = color_;
    f.size = style_.size;
    f.bold = style_.bold;
    f.align = align_;
    f.font = style_.font;
    return f;
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    if (format.color) color_ = *format.color & 0xFFFFFF;
    if (format.size) style_.size = *format.size;
    if (format.bold) style_.bold = *format.bold;
    if (format.align) align_ = *format.align;
    if (format.font) style_.font = *format.font;
    relayout();
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    const int len = length();
    // With length 5, the ranges (-1, -1), (0, -1) and (0, 5) all mean the whole text, while (2,
    // -1) means only character 2.
    const bool whole = beginIndex < 0 || (beginIndex == 0 && (endIndex < 0 || endIndex >= len));
    if (whole) {
        setDefaultTextFormat(format);
        if (format.color) runs_.clear();
        return;
    }
    if (endIndex < 0) endIndex = beginIndex + 1;
    beginIndex = std::clamp(beginIndex, 0, len);
    endIndex = std::clamp(endIndex, beginIndex, len);
    // Runs are appended without merging, so overlapping ranges both stay in the list. An empty
    // range after clamping adds nothing.
    if (format.color && endIndex > beginIndex) runs_.push_back({beginIndex, endIndex, *format.color & 0xFFFFFF});
    // Only colour can vary within the text. The other properties apply to the whole field even
    // when a range was given, and colour is removed first so that it doesn't become the default.
    if (format.size || format.bold || format.align || format.font) {
        TextFormat rest = format;
        rest.color.reset();
        setDefaultTextFormat(rest);
    }
}

void TextField::setAutoSize(std::string mode) {
    autoSize_ = std::move(mode);
    relayout();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    relayout();
}

double TextField::width() const {
    return boxWidth_ * std::abs(scaleX());
}

double TextField::height() const {
    return boxHeight_ * std::abs(scaleY());
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w)) return;
    // Converts from the parent's space: a width of 200 at scale 2 stores 100. A scale of zero
    // can't be divided by, so the value is then stored as given.
    boxWidth_ = std::max(0.0, scaleX() != 0 ? w / std::abs(scaleX()) : w);
    relayout();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h)) return;
    boxHeight_ = std::max(0.0, scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

void TextField::relayout() {
    const double wrap = wordWrap_ ? std::max(0.0, boxWidth_ - 2 * kGutter) : 0;
    measured_ = measurer().measure(text_, style_, wrap);
    if (autoSize_ == "none") return;
    const double newHeight = measured_.height + 2 * kGutter;
    // With word wrap the box width is an input to the measurement, so only the height follows the
    // text.
    if (!wordWrap_) {
        const double newWidth = measured_.width + 2 * kGutter;
        double shift = 0;
        // Keeps the centre or right edge in place: a box of 100 shrinking to 60 moves by 20 for
        // "center" and by 40 for "right".
        if (autoSize_ == "center") shift = (boxWidth_ - newWidth) / 2;
        else if (autoSize_ == "right") shift = boxWidth_ - newWidth;
        if (shift != 0) {
            Matrix m = matrix();
            // The shift is in own space but x and y are in the parent's, so it goes through the
            // matrix as a vector, without the translation.
            const Point d = m.deltaTransformPoint({shift, 0});
            applyPlacementTransform(x() + d.x, y() + d.y, scaleX(), scaleY(), rotation(), alpha(), visible());
        }
        boxWidth_ = newWidth;
    }
    boxHeight_ = newHeight;
}

void TextField::forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const {
    ArtShape box;
    box.kind = ArtShape::Kind::Rect;
    box.width = boxWidth_;
    box.height = boxHeight_;
    box.hasFill = background;
    box.fillColor = backgroundColor;
    fn(box);
}

}  // namespace platform
