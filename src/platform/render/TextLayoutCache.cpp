/*
 * Keeps laid-out texts in a hash map, with a list of pointers to the map's own keys ordered by
 * use. A hit moves its key to the front; a miss on a full cache drops the key at the back before
 * laying out the new text.
 */
#include "platform/render/TextLayoutCache.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "platform/render/FontConfiguration.h"

namespace platform {

// At least one entry is allowed, so a full cache has a last key to evict.
TextLayoutCache::TextLayoutCache(size_t capacity) : capacity_(std::max<size_t>(1, capacity)) {
    FontConfiguration::install();  // before pango starts fontconfig
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Fixed options so the output does not follow the desktop's settings,
    // and unhinted metrics so a text has the same size at any scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context_, 96);
}

TextLayoutCache::~TextLayoutCache() {
    clear();
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

const TextLayout& TextLayoutCache::get(const TextLayoutKey& key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++hits_;
        // Splicing moves the node without invalidating the stored iterator.
        recent_.splice(recent_.begin(), recent_, it->second.use);
        return *it->second.layout;
    }
    ++misses_;
    if (entries_.size() >= capacity_) {
        // The list points at the key inside the entry, so the entry must be found through it
        // before the pointer is popped.
        entries_.erase(entries_.find(*recent_.back()));
        recent_.pop_back();
    }
    // Built before the map is touched, so a throwing constructor leaves no entry without a layout.
    auto layout = std::make_unique<TextLayout>(context_, key);
    auto it = entries_.try_emplace(key).first;
    it->second.layout = std::move(layout);
    // Map keys keep their address through a rehash, so this pointer lasts until the entry is
    // erased.
    recent_.push_front(&it->first);
    it->second.use = recent_.begin();
    return *it->second.layout;
}

void TextLayoutCache::clear() {
    entries_.clear();
    recent_.clear();
}

}  // namespace platform
