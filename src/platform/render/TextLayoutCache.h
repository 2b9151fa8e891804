#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutKey.h"

typedef struct _PangoFontMap PangoFontMap;

namespace platform {

// Laid-out texts by what they depend on, so an unchanged text is laid out
// once. Keeps the most recently used `capacity` layouts.
class TextLayoutCache {
public:
    static constexpr size_t kDefaultCapacity = 512;

    explicit TextLayoutCache(size_t capacity = kDefaultCapacity);
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // The layout for `key`, made on a miss. The reference stays valid until
    // the next call that may lay out a text (get) or clear().
    const TextLayout& get(const TextLayoutKey& key);

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    size_t hits() const { return hits_; }
    size_t misses() const { return misses_; }
    void clear();

private:
    struct Entry {
        std::unique_ptr<TextLayout> layout;
        std::list<const TextLayoutKey*>::iterator use;  // place in recent_
    };

    size_t capacity_;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::unordered_map<TextLayoutKey, Entry, TextLayoutKeyHash> entries_;
    std::list<const TextLayoutKey*> recent_;  // most recently used first
    size_t hits_ = 0, misses_ = 0;
};

}  // namespace platform
