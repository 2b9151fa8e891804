#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/Object.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/tween/fl/Tween.h"

namespace platform {
class Stage;
}

namespace longshot {

// A strip longer than the screen, dragged along one axis: it slides 50 px
// into its rest place when set up, coasts on after a release and springs back
// to the nearer end of its range. The rifle shop drags its button rows
// sideways (with a blocker that keeps a long press from clicking a button in
// the strip, and a breadcrumb per step); the store drags its item rows the
// same way with a quicker blocker placed for its own artwork and one
// breadcrumb at set-up; the credits drag their text upwards.
class DragScrollMenu : public platform::Object {
public:
    enum class Axis { Horizontal, Vertical };
    struct Options {
        Axis axis = Axis::Horizontal;
        bool blocker = true;
        // A breadcrumb for every step, tagged with the step's name.
        bool breadcrumbs = true;
        // The set-up's breadcrumb when it has a tag of its own (recorded even
        // without the per-step ones).
        std::string setUpCrumb;
        // How long a press lasts before the blocker takes the touches.
        double blockerDelayMs = 150;
        // The blocker's corner in the strip's coordinates.
        platform::Point blockerOffset{-160, -70};
    };

    explicit DragScrollMenu(Options options);

    // Measures the filled strip, resets the motion and starts the slide-in.
    void CalcForDragMenu(const std::shared_ptr<platform::MovieClip>& strip);
    // The strip's mouse-down.
    void drag(platform::Event& event);
    void trackX(platform::Event& event);
    void regX();
    void drop(platform::Event& event);
    void easeOut();
    void easeToStartPoint();
    void easeToStartPointRight();
    void showBlocker();
    void hideBlocker();
    // Everything the menu started stops: listeners, tweens, time-outs and the
    // sampling interval.
    void cleanUp();

    // The strip's coordinate along the axis.
    double position() const;

    int menuRectangleMoveMentWidth = 0;
    platform::Rectangle menuRectangle;
    platform::Rectangle menuRectangleSmaller;
    double currentXPos = 0;  // vertical: the y coordinate
    double prevXPos = 0;
    double velocity = 0;
    double startPos = 0;
    double endPos = 0;
    double time = 1;
    std::shared_ptr<platform::fl::Tween> myMenuTween;
    std::shared_ptr<platform::fl::Tween> myMenuTween2;
    unsigned myTimeoutEase = 0;
    unsigned mytimeOutBlocker = 0;
    unsigned regXinterval = 0;
    std::shared_ptr<platform::MovieClip> blocker;

    // Stage length along the axis (the design stage).
    static constexpr double kStageWidth = 1136;
    static constexpr double kStageHeight = 640;

private:
    // The strip while it is on the stage (null once it has left).
    platform::MovieClip* liveStrip() const;
    void crumb(const std::string& tag) const;
    void setPosition(platform::MovieClip& strip, double value) const;
    std::shared_ptr<platform::fl::Tween> slide(platform::MovieClip& strip, double from, double to,
                                               double seconds) const;
    const char* property() const;
    void stopTween(std::shared_ptr<platform::fl::Tween>& tween);

    Options options_;
    std::weak_ptr<platform::MovieClip> strip_;
    platform::Stage* stage_ = nullptr;
};

}  // namespace longshot
