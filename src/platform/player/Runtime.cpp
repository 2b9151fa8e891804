/*
 * Drives one movie frame by frame: the clock moves, frames are entered, new objects are
 * constructed, frame scripts run, and then timers and posted work get their turn. The walks start
 * from a fresh list of roots, the stage first and parentless containers after it. Gotos can start
 * further script steps inside a running one, so counters keep the nesting depth and the
 * mini-frames still owed. Objects under construction take their symbol, name and parent from one
 * file-level slot. Uncaught errors are collected, then sent to listeners or the log.
 */
#include "platform/player/Runtime.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/ScriptError.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/library/SymbolDef.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/timeline/FrameLoop.h"

namespace platform {

namespace {
Runtime* g_current = nullptr;
// Filled by ConstructionScope and emptied by the first takeConstruction, so an object made inside
// another's constructor, after that one has taken its entry, does not pick up its creator's
// symbol.
std::optional<Runtime::Construction> g_construction;
// Owed mini-frames one script step may run one after another: a clip whose
// frame scripts send it back and forth for ever stops here.
constexpr int kMaxOwedMiniFramesPerStep = 100000;
}  // namespace

// A null registry is replaced by an empty one, so registry_ can be dereferenced without a test;
// library_ may stay null and is tested in findSymbol.
Runtime::Runtime(std::shared_ptr<const SymbolLibrary> library, std::shared_ptr<const SymbolRegistry> registry,
                 Options options)
    : library_(std::move(library)),
      registry_(registry ? std::move(registry) : std::make_shared<const SymbolRegistry>()),
      options_(options),
      previous_(g_current),
      random_(options.seed) {
    // Set before the stage is made, so that constructors run from here on can reach this runtime
    // through current().
    g_current = this;
    stage_ = std::make_shared<Stage>();
    input_ = std::make_unique<InputRouter>(*stage_);
}

// Services go newest first: one that asked for another in its own constructor is stored after it
// and so goes before it. The input router was built on a reference to the stage, so it goes before
// the stage. Restoring previous_ makes runtimes nest like a stack, which requires destroying them
// in reverse order of creation.
Runtime::~Runtime() {
    // Tear the movie down while this runtime is still the current one.
    while (!services_.empty()) services_.pop_back();
    input_.reset();
    keptForFirstScript_.clear();
    orphans_.clear();
    posted_.clear();
    stage_.reset();
    g_current = previous_;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no movie is running (create a Player first)");
    return *g_current;
}

Runtime* Runtime::currentOrNull() {
    return g_current;
}

// There is one slot, not a stack: opening a scope overwrites what the slot held, and closing one
// empties it.
Runtime::ConstructionScope::ConstructionScope(const SymbolDef* symbol, std::string name,
                                              DisplayObjectContainer* parent) {
    g_construction = Construction{symbol, std::move(name), parent};
}

Runtime::ConstructionScope::~ConstructionScope() {
    // Needed when the constructor threw or took nothing; the next object would otherwise inherit
    // this entry.
    g_construction.reset();
}

std::optional<Runtime::Construction> Runtime::takeConstruction() {
    std::optional<Construction> c = std::move(g_construction);
    // A moved-from optional still holds a value, so the slot has to be emptied explicitly.
    g_construction.reset();
    return c;
}

std::shared_ptr<DisplayObject> Runtime::createSymbol(std::string_view symbolName, const std::string& instanceName) {
    std::shared_ptr<DisplayObject> object = instantiateSymbol(symbolName, instanceName, nullptr);
    object->finishConstruction();
    return object;
}

std::shared_ptr<DisplayObject> Runtime::instantiateSymbol(std::string_view symbolName, const std::string& instanceName,
                                                          DisplayObjectContainer* parent) {
    const SymbolDef* def = findSymbol(symbolName);
    // A name known to either the library or the registry is enough. Past this check a null def
    // means that the object has to come from registry_->make.
    if (!def && !registry_->has(symbolName))
        throw ScriptError("ReferenceError", 1065, "Error #1065: Variable " + std::string(symbolName) + " is not defined.");
    std::shared_ptr<DisplayObject> object;
    {
        // The block closes the scope as soon as the constructor is done, so finishConstruction and
        // the caller's insertion run with an empty slot.
        ConstructionScope scope(def, instanceName, parent);
        object = registry_->make(symbolName);
        if (!object) {
            switch (def->kind) {
            case SymbolKind::Button: object = std::make_shared<SimpleButton>(); break;
            case SymbolKind::Text: object = std::make_shared<TextField>(); break;
            case SymbolKind::Bitmap: object = std::make_shared<Bitmap>(); break;
            case SymbolKind::Shape: object = std::make_shared<Shape>(); break;
            case SymbolKind::MovieClip: object = std::make_shared<MovieClip>(); break;
            }
        }
    }
    return object;
}

const SymbolDef* Runtime::symbolForType(std::type_index type) const {
    const std::string* name = registry_->symbolOf(type);
    return name ? findSymbol(*name) : nullptr;
}

void Runtime::addLoadedLibrary(std::shared_ptr<const SymbolLibrary> library) {
    if (library) loadedLibraries_.push_back(std::move(library));
}

// The first match wins, so a loaded movie cannot replace a symbol of the main library, nor one of
// a movie loaded before it.
const SymbolDef* Runtime::findSymbol(std::string_view name) const {
    if (const SymbolDef* def = library_ ? library_->find(name) : nullptr) return def;
    for (const auto& loaded : loadedLibraries_)
        if (const SymbolDef* def = loaded->find(name)) return def;
    return nullptr;
}

// orphans_ holds weak references: apart from clips waiting for their first script, an orphan lives
// only as long as someone else owns it.
void Runtime::addOrphan(const std::shared_ptr<DisplayObject>& object) {
    if (!dynamic_cast<DisplayObjectContainer*>(object.get())) return;
    if (MovieClip* clip = object->asMovieClip(); clip && clip->firstScriptPending())
        keptForFirstScript_.push_back(std::static_pointer_cast<MovieClip>(object));
    // Sweeps out dead and re-parented entries once the list has grown, even if no walk has called
    // roots() meanwhile.
    if (orphans_.size() > 64)
        std::erase_if(orphans_, [](const auto& w) {
            auto o = w.lock();
            return !o || o->parent();
        });
    orphans_.push_back(object);
}

// The strong references returned keep each root alive during a walk, even if a script drops its
// last other owner.
std::vector<std::shared_ptr<DisplayObject>> Runtime::roots() {
    std::vector<std::shared_ptr<DisplayObject>> out;
    out.push_back(stage_);
    for (size_t i = 0; i < orphans_.size();) {
        auto o = orphans_[i].lock();
        if (!o || o->parent()) {
            // The last entry fills the gap and i stays put, so that entry is checked next. The
            // order of orphans is not kept.
            orphans_[i] = std::move(orphans_.back());
            orphans_.pop_back();
            continue;
        }
        // An object taken off the list twice has two entries but must be walked once.
        if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(std::move(o));
        ++i;
    }
    return out;
}

void Runtime::constructAndScripts() {
    if (pendingConstructs_ > 0) FrameLoop::construct(roots());
    broadcasts_.broadcast(BroadcastRegistry::FrameConstructed);
    runScriptStep();
}

void Runtime::oweMiniFrame() {
    if (scriptSteps_ > 0) ++owedMiniFrames_;
    else runMiniFrame();
}

// Example: a clip's script jumps its own clip once. The walk stops with one mini-frame owed; the
// loop pays it by constructing, broadcasting FrameConstructed and walking again, and owedRun = 1
// then gives one ExitFrame.
void Runtime::runScriptStep() {
    // Mini-frames owed by an enclosing walk are settled there, not here.
    const int outerOwed = owedMiniFrames_;
    owedMiniFrames_ = 0;
    ++scriptSteps_;
    int owedRun = 0;
    // A second pass runs scripts registered for their current frame during the first.
    for (int pass = 0; pass < 2 && pendingScripts_ > 0; ++pass) {
        FrameLoop::runScripts(roots());
        // Each deferred goto's mini-frame in turn: the same order of scripts
        // and frameConstructed broadcasts as running them nested, without
        // the nesting (their exitFrame broadcasts follow at the end).
        while (owedMiniFrames_ > 0) {
            if (owedRun >= kMaxOwedMiniFramesPerStep) {
                // Dropping the debt ends this loop, but owedRun keeps its value, so a new debt in
                // the second pass is refused at once.
                owedMiniFrames_ = 0;
                reportUncaught(ScriptError("Error", 1023, "Error #1023: Stack overflow occurred."),
                               "gotos of clips in their own frame scripts");
                break;
            }
            // Paid before the walk, because scriptWalkInterrupted reads this count and a debt of 1
            // left standing would stop the very walk that settles it.
            --owedMiniFrames_;
            ++owedRun;
            if (pendingConstructs_ > 0) FrameLoop::construct(roots());
            broadcasts_.broadcast(BroadcastRegistry::FrameConstructed);
            FrameLoop::runScripts(roots());
        }
    }
    // Both counters are restored before the ExitFrame broadcasts, so a mini-frame owed by a
    // listener there goes to the enclosing step, or runs at once if there is none.
    --scriptSteps_;
    owedMiniFrames_ = outerOwed;
    for (; owedRun > 0; --owedRun) broadcasts_.broadcast(BroadcastRegistry::ExitFrame);
    std::erase_if(keptForFirstScript_, [](const auto& clip) { return !clip->firstScriptPending() || clip->parent(); });
}

void Runtime::runFrame() {
    clock_.advance();
    FrameLoop::enter(roots());
    broadcasts_.broadcast(BroadcastRegistry::EnterFrame);
    constructAndScripts();
    broadcasts_.broadcast(BroadcastRegistry::ExitFrame);

    scheduler_.runDue(clock_.nowMs());
    // The count is taken beforehand, so work posted by other work waits for the next frame: with 3
    // entries queued, 3 run even if one of them posts a fourth.
    for (size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
        Callback work = std::move(posted_.front());
        posted_.pop_front();
        try {
            work();
        } catch (const std::exception& e) {
            reportUncaught(e, "posted work");
        }
    }
    if (stage_->takeInvalidation()) broadcasts_.broadcast(BroadcastRegistry::Render);
}

// Posted work is not run here; it waits for the first runFrame.
void Runtime::runFirstFrame() {
    constructAndScripts();
    broadcasts_.broadcast(BroadcastRegistry::ExitFrame);
    scheduler_.runDue(clock_.nowMs());
}

void Runtime::checkMiniFrameDepth() const {
    if (miniFrameDepth_ >= kMaxMiniFrameDepth)
        throw ScriptError("Error", 1023, "Error #1023: Stack overflow occurred: gotos on other clips nested " +
                                             std::to_string(kMaxMiniFrameDepth) + " deep.");
}

// The check precedes the increment, so 64 levels can be active and the 65th raises. The catch
// gives the level back, or each error would permanently lower the limit.
void Runtime::runMiniFrame() {
    checkMiniFrameDepth();
    ++miniFrameDepth_;
    try {
        constructAndScripts();
        broadcasts_.broadcast(BroadcastRegistry::ExitFrame);
    } catch (...) {
        --miniFrameDepth_;
        throw;
    }
    --miniFrameDepth_;
}

void Runtime::post(Callback work) {
    posted_.push_back(std::move(work));
}

void Runtime::timelineFrameEntered(MovieClip& clip) {
    if (onTimelineFrame) onTimelineFrame(clip);
}

void Runtime::timelineStopped(MovieClip& clip) {
    if (onTimelineStop) onTimelineStop(clip);
}

void Runtime::reportUncaught(const std::exception& error, const std::string& where) {
    if (g_current) g_current->report(error, where);
    else Log::error(std::string("uncaught error: ") + error.what() + " (at " + where + ")");
}

void Runtime::report(const std::exception& error, const std::string& where) {
    std::string name = "Error";
    int id = 0;
    if (auto* se = dynamic_cast<const ScriptError*>(&error)) {
        name = se->name();
        id = se->errorID();
    }
    const std::string line = name + ": " + error.what() + " (at " + where + ")";
    uncaughtErrors_.push_back(line);
    // An error raised by a listener arrives here again while reporting_ is 1. It is only logged,
    // since dispatching it could loop for ever.
    if (reporting_ > 0) {
        Log::error("error while handling an uncaught error: " + line);
    } else {
        ++reporting_;
        EventDispatcher& listeners = loaderInfo_.uncaughtErrorEvents();
        if (listeners.hasEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR)) {
            UncaughtErrorEvent event(name, id, error.what(), where);
            listeners.dispatchEvent(event);
        } else {
            Log::error("uncaught " + line);
        }
        --reporting_;
    }
    // Strict mode reports the error even when a listener has handled it.
    if (options_.strict && strictFailure) strictFailure(line);
}

void Runtime::startDrag(Sprite& sprite, int pointerId, bool lockCenter, std::optional<Rectangle> bounds) {
    input_->startDrag(sprite, pointerId, lockCenter, bounds);
}

void Runtime::stopDrag(Sprite& sprite, int pointerId) {
    input_->stopDrag(sprite, pointerId);
}

}  // namespace platform
