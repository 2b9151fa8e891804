#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextMeasurer.h"

namespace platform {

class TextField : public InteractiveObject {
public:
    // Colour of a run of characters [begin, end) (code point indices).
    struct ColorRun {
        int begin, end;
        uint32_t color;
    };

    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void appendText(const std::string& more) { setText(text_ + more); }
    int length() const;

    uint32_t textColor() const { return color_; }
    void setTextColor(uint32_t rgb);
    double size() const { return style_.size; }
    void setSize(double size);
    bool bold() const { return style_.bold; }
    const std::string& font() const { return style_.font; }
    const std::string& align() const { return align_; }

    TextFormat defaultTextFormat() const;
    void setDefaultTextFormat(const TextFormat& format);
    // A range of -1 means the whole text.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    const std::vector<ColorRun>& colorRuns() const { return runs_; }

    // "none", "left", "center" or "right": the box follows the text.
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(std::string mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool multiline = false;
    bool selectable = true;
    bool border = false;
    bool background = false;
    uint32_t borderColor = 0;
    uint32_t backgroundColor = 0xFFFFFF;

    // The box in own space; width/height are its size in the parent's space.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    double textWidth() const { return measured_.width; }
    double textHeight() const { return measured_.height; }

    void forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const override;

    // The measurer used by every text field (installed by the renderer).
    static void setMeasurer(const TextMeasurer* measurer);

protected:
    std::string runtimeClassName() const override { return "TextField"; }

private:
    void relayout();

    std::string text_;
    TextStyle style_;
    uint32_t color_ = 0;
    std::string align_ = "left";
    std::string autoSize_ = "none";
    bool wordWrap_ = false;
    double boxWidth_ = 100, boxHeight_ = 100;
    TextSize measured_;
    std::vector<ColorRun> runs_;
};

}  // namespace platform
