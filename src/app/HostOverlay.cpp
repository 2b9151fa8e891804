/*
 * Turns the state of the desktop store and the rewarded video into one modal panel, paints it with
 * cairo and routes presses to its buttons. update() asks the services and rebuilds kind, message
 * and buttons from nothing; draw() and press() work from that result, so they reflect the last
 * update(). A non-empty message is what marks a panel as up. Painting and hit testing share the
 * same button rectangles, so what is seen is what can be pressed.
 */
#include "app/HostOverlay.h"

#include <cairo.h>
#include <cmath>
#include <numbers>

#include "platform/ext/store/DesktopStore.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/video/DesktopRewardedVideo.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/display/Stage.h"
#include "platform/player/Player.h"

namespace platform {

namespace {

constexpr double kStageWidth = Stage::kWidth, kStageHeight = Stage::kHeight;
constexpr double kPanelWidth = 560, kPanelHeight = 240;
constexpr double kButtonWidth = 200, kButtonHeight = 60;

Rectangle panelBounds() {
    return {(kStageWidth - kPanelWidth) / 2, (kStageHeight - kPanelHeight) / 2, kPanelWidth, kPanelHeight};
}

// Buttons side by side along the bottom of the panel.
std::vector<HostOverlay::Button> layout(std::vector<std::string> labels) {
    const Rectangle panel = panelBounds();
    const double gap = 40;
    // Needs at least one label, because the unsigned count less one would wrap at zero. Two labels
    // take 2 * 200 + 40 = 440 of the panel's 560, so the row starts 60 in from its left edge; a
    // single one starts 180 in.
    const double total = labels.size() * kButtonWidth + (labels.size() - 1) * gap;
    double x = panel.x + (panel.width - total) / 2;
    const double y = panel.bottom() - kButtonHeight - 30;
    std::vector<HostOverlay::Button> out;
    for (std::string& label : labels) {
        out.push_back({std::move(label), {x, y, kButtonWidth, kButtonHeight}});
        x += kButtonWidth + gap;
    }
    return out;
}

// Leaves the outline as the current path for the caller to fill or stroke. Cairo joins each arc to
// the one before with a straight line, which gives the sides; the new sub-path keeps a line from
// being drawn from an earlier current point.
void roundRect(cairo_t* cr, const Rectangle& r, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.y + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Centred on the font's line, so labels with and without descenders line up.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy + (font.ascent - font.descent) / 2);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

bool HostOverlay::update() {
    kind_ = Kind::None;
    message_.clear();
    buttons_.clear();
    Runtime& runtime = player_.runtime();
    // The store is asked first and returns early, so a pending purchase hides a playing video
    // until it is answered.
    if (DesktopStore* store = runtime.service<StoreServices>().desktop()) {
        if (auto product = store->pendingConfirmation()) {
            kind_ = Kind::Purchase;
            const std::string price = product->priceString.empty() ? "free" : product->priceString;
            message_ = "Buy " + (product->title.empty() ? product->id : product->title) + " for " + price + "?";
            buttons_ = layout({"Approve", "Cancel"});
            return true;
        }
    }
    if (DesktopRewardedVideo* video = runtime.service<VideoServices>().desktop(); video && video->playing()) {
        kind_ = Kind::Video;
        const int seconds = int(std::ceil(video->remainingMs() / 1000));
        message_ = "Video " + std::to_string(seconds) + (video->paused() ? " (paused)" : "");
        buttons_ = layout({"Close"});
        return true;
    }
    return false;
}

void HostOverlay::draw(cairo_t* cr) const {
    if (!active()) return;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_paint(cr);

    const Rectangle panel = panelBounds();
    roundRect(cr, panel, 16);
    cairo_set_source_rgb(cr, 0.94, 0.92, 0.86);
    // Keeps the path, so that the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    centredText(cr, message_, panel.x + panel.width / 2, panel.y + 70, 28);

    for (const Button& b : buttons_) {
        roundRect(cr, b.bounds, 10);
        // The label is also the button's identity: press() compares the same text to decide the
        // purchase, so a new wording must be changed in update(), here and there together.
        const bool positive = b.label == "Approve";
        if (positive) cairo_set_source_rgb(cr, 0.25, 0.55, 0.3);
        else cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        centredText(cr, b.label, b.bounds.x + b.bounds.width / 2, b.bounds.y + b.bounds.height / 2, 24);
    }
    cairo_restore(cr);
}

// Returns true even when the press misses the buttons, so nothing under the panel receives it. The
// service is looked up again at the press, and a null one is skipped.
bool HostOverlay::press(double x, double y) {
    if (!active()) return false;
    Runtime& runtime = player_.runtime();
    for (const Button& b : buttons_) {
        if (!b.bounds.contains(x, y)) continue;
        if (kind_ == Kind::Purchase) {
            if (DesktopStore* store = runtime.service<StoreServices>().desktop()) store->confirm(b.label == "Approve");
        } else if (kind_ == Kind::Video) {
            if (DesktopRewardedVideo* video = runtime.service<VideoServices>().desktop()) video->closeEarly();
        }
        // Shows the outcome at once. This rebuilds buttons_, which leaves `b` and the loop's
        // iterators dangling, so the loop must end right after it.
        update();
        break;
    }
    return true;
}

}  // namespace platform
