/*
 * Turns a text key into a pango layout once, then draws it any number of times. The constructor
 * repairs the text, sets font, wrapping and colour runs, and records each line's origin, width and
 * baseline; `draw` works from those records alone, which is why alignment can differ from one call
 * to the next. Pango units are divided by PANGO_SCALE on the way in, so all stored measures are
 * pixels.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include <pango/pangocairo.h>

namespace platform {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

// Byte offset of each code point index, plus the end of the text.
std::vector<size_t> codePointOffsets(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and start no character. For "aé" (bytes 61
    // C3 A9) the result is 0, 1, 3, the last being the end.
    std::vector<size_t> offsets;
    offsets.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) offsets.push_back(i);
    offsets.push_back(text.size());
    return offsets;
}

guint16 channel16(uint32_t rgb, int shift) {
    // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0xFF becomes 0xFFFF and 0
    // stays 0.
    return guint16(((rgb >> shift) & 0xFF) * 257);
}

}  // namespace

TextLayout::Align TextLayout::alignFrom(const std::string& name) {
    if (name == "center") return Align::Center;
    if (name == "right") return Align::Right;
    return Align::Left;
}

TextLayout::TextLayout(PangoContext* context, const TextLayoutKey& key) {
    // Pango takes UTF-8 only; a bad byte shows as a replacement character.
    std::string text = key.text;
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
        text = valid;
        g_free(valid);
    }
    layout_ = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFamily);
    pango_font_description_set_weight(font, key.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Sizes end up within 1 to 1000; a NaN fails the comparison and becomes 1.
    const double size = key.size >= 1 ? std::min(key.size, 1000.0) : 1;
    // An absolute size is in pixels, so the context's resolution does not scale it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);
    if (key.wrapWidth > 0) {
        // The cap keeps the product inside an int: 1e6 * 1024 is about half of its range.
        pango_layout_set_width(layout_, int(std::min(key.wrapWidth, 1e6) * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout_, text.data(), int(text.size()));

    if (!key.runs.empty()) {
        // Taken from the repaired text, since a replaced byte changes the offsets that follow it.
        const std::vector<size_t> offsets = codePointOffsets(text);
        const int count = int(offsets.size()) - 1;
        PangoAttrList* attrs = pango_attr_list_new();
        for (const TextLayoutKey::Run& run : key.runs) {
            // `end` is clamped from `begin` up, so a reversed run turns empty. With 5 characters,
            // 3..9 becomes 3..5, and 4..2 becomes 4..4 and is skipped.
            const int begin = std::clamp(run.begin, 0, count), end = std::clamp(run.end, begin, count);
            if (begin == end) continue;
            PangoAttribute* a =
                pango_attr_foreground_new(channel16(run.color, 16), channel16(run.color, 8), channel16(run.color, 0));
            a->start_index = guint(offsets[size_t(begin)]);
            a->end_index = guint(offsets[size_t(end)]);
            // Takes ownership of the attribute and replaces earlier colours where they overlap,
            // which lets later runs win.
            pango_attr_list_change(attrs, a);
        }
        pango_layout_set_attributes(layout_, attrs);
        pango_attr_list_unref(attrs);
    }

    // Pango gives even an empty text one line with a height; leaving here keeps the size 0 × 0 and
    // the line list empty.
    if (text.empty()) return;
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    width_ = double(logical.width) / PANGO_SCALE;
    height_ = double(logical.height) / PANGO_SCALE;

    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle lineRect;
        pango_layout_line_get_extents(line, nullptr, &lineRect);
        // The line belongs to the layout and stays valid while that is unchanged, so no reference
        // is taken. Negating x makes drawing at `originX` put the logical left edge at zero.
        lines_.push_back({line, -double(lineRect.x) / PANGO_SCALE, double(lineRect.width) / PANGO_SCALE,
                          double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE});
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
}

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

void TextLayout::draw(cairo_t* cr, double left, double top, double areaWidth, Align align) const {
    for (const Line& l : lines_) {
        double x = left;
        // In an area 100 wide, a line of 40 moves 30 to be centred and 60 to sit right. A line
        // wider than the area gets a negative shift and sticks out.
        if (align == Align::Center) x += (areaWidth - l.width) / 2;
        else if (align == Align::Right) x += areaWidth - l.width;
        cairo_move_to(cr, x + l.originX, top + l.baseline);
        pango_cairo_show_layout_line(cr, l.line);
    }
}

}  // namespace platform
