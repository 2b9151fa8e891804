#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/device/Environment.h"
#include "platform/display/LoaderInfo.h"
#include "platform/events/Callback.h"
#include "platform/geom/Rectangle.h"
#include "platform/player/BroadcastRegistry.h"
#include "platform/player/InputRouter.h"
#include "platform/player/Random.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace platform {

class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class Stage;
class SymbolLibrary;
class SymbolRegistry;
struct SymbolDef;

// Everything one running movie shares: stage, clock, timers, broadcasts,
// input, the random generator, the symbol library and the uncaught-error
// route. One runtime is current at a time; the runtime classes reach it
// through `current()`.
class Runtime {
public:
    struct Options {
        uint64_t seed = 1;
        // Every uncaught error is also reported to `strictFailure` (tests fail on it).
        bool strict = false;
        Environment environment;
    };

    Runtime(std::shared_ptr<const SymbolLibrary> library, std::shared_ptr<const SymbolRegistry> registry,
            Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    Stage& stage() { return *stage_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    BroadcastRegistry& broadcasts() { return broadcasts_; }
    InputRouter& input() { return *input_; }
    Random& random() { return random_; }
    LoaderInfo& loaderInfo() { return loaderInfo_; }
    const SymbolLibrary* library() const { return library_.get(); }
    // A movie loaded while running (Loader) adds its symbols; they are found
    // after the game's own.
    void addLoadedLibrary(std::shared_ptr<const SymbolLibrary> library);
    const SymbolDef* findSymbol(std::string_view name) const;
    const SymbolRegistry& registry() const { return *registry_; }
    const Environment& environment() const { return options_.environment; }
    const Settings& settings() const { return *options_.environment.settings; }

    // Per-movie state of a runtime service (saved objects, sound mixer, …),
    // made on first use as T(Runtime&) and destroyed with the movie, before
    // the display list.
    template <class T>
    T& service() {
        const std::type_index key(typeid(T));
        for (auto& [type, instance] : services_)
            if (type == key) return *static_cast<T*>(instance.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        services_.emplace_back(key, std::move(made));
        return ref;
    }

    // Builds an instance of a library symbol: its registered class, or the
    // plain runtime class for its kind. Raises a ScriptError for unknown symbols.
    std::shared_ptr<DisplayObject> createSymbol(std::string_view symbolName, const std::string& instanceName = "");
    // The constructor part of createSymbol: the object knows `parent` while its
    // constructor runs; the caller inserts it and then calls finishConstruction.
    std::shared_ptr<DisplayObject> instantiateSymbol(std::string_view symbolName, const std::string& instanceName,
                                                     DisplayObjectContainer* parent);
    // Symbol of a registered class, or null.
    const SymbolDef* symbolForType(std::type_index type) const;

    // The symbol, instance name and parent that the display object being
    // constructed takes from its factory (read once by the base constructor).
    struct Construction {
        const SymbolDef* symbol = nullptr;
        std::string name;
        DisplayObjectContainer* parent = nullptr;
    };
    class ConstructionScope {
    public:
        ConstructionScope(const SymbolDef* symbol, std::string name, DisplayObjectContainer* parent = nullptr);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    static std::optional<Construction> takeConstruction();

    // Parentless objects keep playing; the runtime walks them after the stage.
    // A clip taken off the list before its first frame script ran is kept
    // alive until that script has run.
    void addOrphan(const std::shared_ptr<DisplayObject>& object);

    // One whole frame: the clock moves on, then Enter, Construct, Frame
    // scripts, Exit and Idle (timers, posted work, render broadcast).
    void runFrame();
    // The first frame: like runFrame without moving the clock or the playheads.
    void runFirstFrame();
    // What a goto on another clip runs before it returns: construct,
    // frameConstructed, pending scripts, exitFrame. Raises Error #1023 when
    // such gotos nest deeper than kMaxMiniFrameDepth.
    void runMiniFrame();
    static constexpr int kMaxMiniFrameDepth = 64;
    // Raises that error before a goto changes anything.
    void checkMiniFrameDepth() const;
    // A clip's own goto, deferred until its frame script returned, owes a
    // mini-frame too. The script step runs owed mini-frames one after the
    // other, from the top of the tree, rather than nested in each other;
    // outside a script step it runs at once.
    void oweMiniFrame();
    // The script walk stops early to let an owed mini-frame run first.
    bool scriptWalkInterrupted() const { return owedMiniFrames_ > 0; }
    // Work for the next idle step (network results and the like).
    void post(Callback work);

    void countPendingScript(int delta) { pendingScripts_ += delta; }
    void countPendingConstruct(int delta) { pendingConstructs_ += delta; }
    int pendingScripts() const { return pendingScripts_; }

    // Timeline sounds: hooks the sound layer installs.
    std::function<void(MovieClip&)> onTimelineFrame;
    std::function<void(MovieClip&)> onTimelineStop;
    void timelineFrameEntered(MovieClip& clip);
    void timelineStopped(MovieClip& clip);

    // Routes an error caught at a dispatch boundary to the uncaught-error
    // listeners; the movie keeps running.
    static void reportUncaught(const std::exception& error, const std::string& where);
    std::function<void(const std::string&)> strictFailure;
    const std::vector<std::string>& uncaughtErrors() const { return uncaughtErrors_; }
    void clearUncaughtErrors() { uncaughtErrors_.clear(); }

    void startDrag(Sprite& sprite, int pointerId, bool lockCenter, std::optional<Rectangle> bounds);
    void stopDrag(Sprite& sprite, int pointerId);

private:
    std::vector<std::shared_ptr<DisplayObject>> roots();
    void report(const std::exception& error, const std::string& where);
    void constructAndScripts();
    void runScriptStep();

    std::shared_ptr<const SymbolLibrary> library_;
    std::vector<std::shared_ptr<const SymbolLibrary>> loadedLibraries_;
    std::shared_ptr<const SymbolRegistry> registry_;
    Options options_;
    Runtime* previous_;
    Clock clock_;
    Scheduler scheduler_;
    BroadcastRegistry broadcasts_;
    Random random_;
    LoaderInfo loaderInfo_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<InputRouter> input_;
    std::vector<std::weak_ptr<DisplayObject>> orphans_;
    std::vector<std::shared_ptr<MovieClip>> keptForFirstScript_;
    std::deque<Callback> posted_;
    int pendingScripts_ = 0;
    int pendingConstructs_ = 0;
    int miniFrameDepth_ = 0;
    int owedMiniFrames_ = 0;
    int scriptSteps_ = 0;
    int reporting_ = 0;
    std::vector<std::string> uncaughtErrors_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

}  // namespace platform
