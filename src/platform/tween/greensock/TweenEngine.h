#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class Runtime;
class Shape;
class SimpleTimeline;
class TweenLite;
namespace fl {
class Tween;
}

// The per-movie ticker of both tween kits. Each kit gets an off-stage Shape
// listening to ENTER_FRAME when it is first used, so the kits tick in the
// broadcast order of their first use. GreenSock tweens and timelines live on
// two root timelines (seconds from getTimer()/1000, and frames); fl Tweens
// tick in the order they were started. Running animations are owned here, so
// the game may drop its references.
class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
public:
    explicit TweenEngine(Runtime& runtime);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine of the current movie.
    static TweenEngine& current();

    // GreenSock: the root timeline of a clock (made with the GreenSock ticker).
    SimpleTimeline& root(bool useFrames);
    // Tweens by target, for overwriting and killTweensOf.
    void addTweenOf(const DisplayObject* target, TweenLite* tween);
    void removeTweenOf(const DisplayObject* target, TweenLite* tween);
    std::vector<TweenLite*> tweensOf(const DisplayObject* target) const;

    // fl: the tweens whose enterFrame listener is on.
    void startMotion(fl::Tween& tween);
    void stopMotion(fl::Tween& tween);
    // Shared ownership of a running Tween made with make_shared.
    void holdMotion(fl::Tween& tween);
    // A running Tween is being destroyed: its copy runs on in its place.
    void handOver(fl::Tween& gone, std::shared_ptr<fl::Tween> copy);
    size_t runningMotions() const;

    // Keeps something alive until the end of the next tick (objects dropped
    // while code of theirs may still be running).
    void bury(std::shared_ptr<void> object);

private:
    struct Motion {
        fl::Tween* tween;
        std::weak_ptr<const void> life;
        std::shared_ptr<fl::Tween> hold;
        bool running;
    };

    void tickGreenSock();
    void tickMotions();
    void tidyMotions();
    void releaseBuried();

    Runtime& runtime_;
    std::shared_ptr<SimpleTimeline> seconds_, frames_;
    double frameCount_ = 0;
    std::shared_ptr<Shape> greenSockTicker_, flTicker_;
    std::unordered_map<const DisplayObject*, std::vector<TweenLite*>> byTarget_;
    std::vector<Motion> motions_;
    size_t stoppedMotions_ = 0;
    int tickingMotions_ = 0;
    std::vector<std::shared_ptr<void>> buried_;
};

}  // namespace platform
