#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/ArtShape.h"

namespace platform {

enum class SymbolKind { MovieClip, Button, Text, Bitmap, Shape };

// Transform of a timeline child at a keyframe. Unset fields keep the value of
// the previous keyframe (or the default for the first one).
struct PlacementTransform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool operator==(const PlacementTransform&) const = default;
};

struct PlacementKeyframe {
    int frame = 1;                 // global frame number, 1-based
    PlacementTransform transform;
    bool tween = false;            // move linearly from here to the next keyframe
    bool operator==(const PlacementKeyframe&) const = default;
};

// One timeline child: one instance that lives on frames [from, to] at a depth.
// Two placements never overlap at the same depth; the same placement entry is
// the same instance on every frame it spans.
struct ChildPlacement {
    int depth = 0;
    std::string symbol;
    std::string name;              // instance name; empty for unnamed instances
    int from = 1, to = 1;          // global frames, inclusive
    std::vector<PlacementKeyframe> keyframes;  // at least one, the first at `from`

    // Transform on a frame inside [from, to].
    PlacementTransform transformAt(int frame) const;
    bool operator==(const ChildPlacement&) const = default;
};

struct FrameLabelDef {
    std::string name;
    int frame = 1;                 // global frame
    bool operator==(const FrameLabelDef&) const = default;
};

struct SceneDef {
    std::string name;
    int from = 1, to = 1;          // global frames, inclusive
    int numFrames() const { return to - from + 1; }
    bool operator==(const SceneDef&) const = default;
};

struct TimelineSoundDef {
    int frame = 1;
    std::string file;              // path under assets/sound/
    int loops = 1;
    bool operator==(const TimelineSoundDef&) const = default;
};

// Placeholder art shown on frames [from, to].
struct ArtLayer {
    int from = 1, to = 1;
    std::vector<ArtShape> shapes;
    bool operator==(const ArtLayer&) const = default;
};

struct TextDef {
    std::string text;
    double size = 16;
    uint32_t color = 0xFFFFFF;
    std::string align = "left";    // left, center, right
    std::string autoSize = "none"; // none, left, center, right
    double width = 100, height = 20;
    bool wordWrap = false;
    bool multiline = false;
    bool bold = false;
    bool selectable = false;
    bool operator==(const TextDef&) const = default;
};

struct BitmapDef {
    int width = 1, height = 1;
    uint32_t color = 0xFFFFFF;
    double alpha = 1;
    std::string label;
    bool operator==(const BitmapDef&) const = default;
};

struct SymbolDef {
    std::string name;
    std::string file;              // library file it came from, for messages
    SymbolKind kind = SymbolKind::MovieClip;
    int totalFrames = 1;
    std::vector<FrameLabelDef> labels;     // sorted by frame
    std::vector<SceneDef> scenes;          // empty, or covering 1..totalFrames in order
    std::vector<ChildPlacement> children;  // sorted by depth, then from
    std::vector<TimelineSoundDef> sounds;
    std::vector<ArtLayer> art;
    TextDef text;                          // kind Text
    BitmapDef bitmap;                      // kind Bitmap
    bool operator==(const SymbolDef&) const = default;
};

}  // namespace platform
