#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/timeline/FrameRef.h"
#include "platform/timeline/Scene.h"

namespace platform {

struct SceneDef;

using FrameScript = std::function<void()>;

// A timeline clip. Frames count from 1. On the main timeline frame numbers
// and `currentFrame` are relative to the current scene; frame scripts are
// indexed from 0 across all scenes.
class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    void play();
    void stop();
    void gotoAndPlay(const FrameRef& frame, const std::optional<std::string>& scene = std::nullopt);
    void gotoAndStop(const FrameRef& frame, const std::optional<std::string>& scene = std::nullopt);
    void nextFrame();
    void prevFrame();
    void nextScene();
    void prevScene();

    int currentFrame() const;                   // in the current scene
    int currentFrameInTimeline() const { return frame_; }
    std::optional<std::string> currentLabel() const;       // nearest label at or before
    std::optional<std::string> currentFrameLabel() const;  // this frame's own label
    std::vector<FrameLabel> currentLabels() const;
    Scene currentScene() const;
    std::vector<Scene> scenes() const;
    int totalFrames() const;
    bool isPlaying() const { return playing_; }

    // addFrameScript(0, &Clip::frame1, 4, &Clip::frame5, …): pairs of a
    // 0-based frame index and a script; a later registration replaces the
    // earlier one and nullptr removes it.
    template <class C, class... Rest>
    void addFrameScript(int index, void (C::*method)(), Rest&&... rest) {
        static_assert(std::is_base_of_v<MovieClip, C>, "frame scripts belong to clip classes");
        C* self = static_cast<C*>(this);
        setFrameScript(index, [self, method] { (self->*method)(); });
        addFrameScript(std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    void addFrameScript(int index, std::nullptr_t, Rest&&... rest) {
        setFrameScript(index, nullptr);
        addFrameScript(std::forward<Rest>(rest)...);
    }
    template <class F, class... Rest, class = std::enable_if_t<std::is_invocable_v<F&>>>
    void addFrameScript(int index, F fn, Rest&&... rest) {
        setFrameScript(index, FrameScript(std::move(fn)));
        addFrameScript(std::forward<Rest>(rest)...);
    }
    void addFrameScript() {}
    void setFrameScript(int index, FrameScript script);
    bool hasFrameScript(int index) const;

    // Frame loop steps, driven by the runtime.
    bool advance();                 // Enter: move a playing clip one frame on
    bool scriptPending() const { return scriptPending_; }
    // Built, with its frame-1 script still to run: it holds frame 1 until then.
    bool firstScriptPending() const { return firstScriptAwaited_ && scriptPending_; }
    void runPendingScript();        // Frame scripts
    bool hasPendingChildren() const { return !pendingPlacements_.empty(); }
    void constructPendingChildren();  // Construct

    void finishConstruction() override;
    MovieClip* asMovieClip() override { return this; }

    // The state a document class publishes for tools (the runner's `state`
    // command): a record of its fields by name. Undefined when it has none.
    virtual Value stateSnapshot() const { return Value(); }

protected:
    int artFrame() const override { return frame_; }
    std::string runtimeClassName() const override { return "MovieClip"; }
    // The timeline frame a goto to `frame` (in `scene`, else the current
    // one) would show; a missing frame or label throws as the goto would.
    int resolve(const FrameRef& frame, const std::optional<std::string>& scene = std::nullopt) const;

private:
    struct SceneRange {
        const SceneDef* def;
        int from, to;
    };
    SceneRange sceneAt(int globalFrame) const;
    const SceneDef* findScene(const std::string& name) const;
    // How a frame is entered: playback moves on by one (or loops back to
    // frame 1) and leaves the new children to the Construct step; a goto
    // builds the target's children at once.
    enum class Entry { Playback, Goto };
    void gotoResolved(int target, bool play);
    void enterGotoTarget(int target, bool play);
    void goTo(const FrameRef& frame, const std::optional<std::string>& scene, bool play);
    void gotoTarget(int target, bool play);
    void enterFrameNumber(int target, Entry entry);
    void setScriptPending(bool pending);
    void clearPendingPlacements();

    std::vector<FrameScript> scripts_;
    int frame_ = 1;
    bool playing_ = true;
    bool inScript_ = false;
    bool scriptPending_ = false;
    bool firstScriptAwaited_ = false;
    bool entered_ = false;  // a frame was entered or a script ran since construction
    struct Goto {
        int frame;
        bool play;
    };
    std::optional<Goto> deferredGoto_;
    std::vector<const ChildPlacement*> pendingPlacements_;
};

}  // namespace platform
