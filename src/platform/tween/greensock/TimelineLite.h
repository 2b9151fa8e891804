#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/greensock/SimpleTimeline.h"

namespace platform {

class DisplayObject;

// A sequence of tweens, calls and nested timelines on a clock of its own. It
// plays from creation (unless paused) and completes when its last child
// ends. Positions: a number is a time; "+=n" / "-=n" is relative to the
// current end; "label" and "label+=n" are relative to a label (an unknown
// label is added at the end first). A child's delay adds to its position.
class TimelineLite : public SimpleTimeline {
public:
    class Position {
    public:
        template <class N, std::enable_if_t<std::is_arithmetic_v<N>, int> = 0>
        Position(N time) : time_(double(time)) {}                 // NOLINT: implicit
        Position(const char* text) : text_(text) {}               // NOLINT: implicit
        Position(std::string text) : text_(std::move(text)) {}    // NOLINT: implicit

        const std::optional<double>& time() const { return time_; }
        const std::string& text() const { return text_; }

    private:
        std::optional<double> time_;
        std::string text_;
    };
    enum class Align { Normal, Sequence, Start };

    explicit TimelineLite(const TweenVars& vars = TweenVars());

    TimelineLite& add(std::shared_ptr<Animation> child, const Position& position = "+=0");
    // Several children from one position: together (each `stagger` later than
    // the one before), in sequence, or together ignoring their delays.
    TimelineLite& add(const std::vector<std::shared_ptr<Animation>>& children, const Position& position = "+=0",
                      Align align = Align::Normal, double stagger = 0);
    // At the current end plus `offset`.
    TimelineLite& append(std::shared_ptr<Animation> child, double offset = 0);
    TimelineLite& appendMultiple(const std::vector<std::shared_ptr<Animation>>& children, double offset = 0,
                                 Align align = Align::Normal, double stagger = 0);
    TimelineLite& insert(std::shared_ptr<Animation> child, const Position& position = 0);
    TimelineLite& insertMultiple(const std::vector<std::shared_ptr<Animation>>& children, const Position& position = 0,
                                 Align align = Align::Normal, double stagger = 0);

    TimelineLite& to(DisplayObject* target, double duration, const TweenVars& vars, const Position& position = "+=0");
    TimelineLite& from(DisplayObject* target, double duration, const TweenVars& vars,
                       const Position& position = "+=0");
    TimelineLite& fromTo(DisplayObject* target, double duration, const TweenVars& fromVars, const TweenVars& toVars,
                         const Position& position = "+=0");
    TimelineLite& set(DisplayObject* target, const TweenVars& vars, const Position& position = "+=0");
    TimelineLite& call(Callback callback, const Position& position = "+=0");

    TimelineLite& addLabel(const std::string& label, const Position& position = "+=0");
    TimelineLite& removeLabel(const std::string& label);
    // The label's time, or -1.
    double getLabelTime(const std::string& label) const;
    // The latest label at or before the current time ("" if none).
    std::string currentLabel() const;

    TimelineLite& seek(const Position& position, bool suppressEvents = true);
    TimelineLite& stop();
    // Removes every child and label.
    TimelineLite& clear();
    std::vector<std::shared_ptr<Animation>> getChildren() const { return children(); }

    double duration() const override;

protected:
    TimelineLite(const TweenVars& vars, bool withRepeats);
    // A position as a time on this timeline's clock.
    double resolve(const Position& position, bool addMissingLabels);
    void timingChanged() override;

private:
    double resolveText(const std::string& text, bool addMissingLabels);
    std::optional<double> labelTime(const std::string& label) const;

    std::vector<std::pair<std::string, double>> labels_;
    mutable double cachedDuration_ = 0;
    mutable bool durationDirty_ = true;
};

}  // namespace platform
