/*
 * Collects mismatches between the registry and the library as lines of text instead of stopping at
 * the first. Plain-clip rows are checked from the definitions alone, while each class has to be
 * built so that its named slots can be read. Both kinds of check append to one list, which
 * logProblems writes to the log.
 */
#include "platform/library/RegistryCheck.h"

#include <exception>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

// Both ends of a scene's range count as inside it; null means no scene covers the frame.
const SceneDef* sceneAt(const SymbolDef& def, int frame) {
    for (const SceneDef& scene : def.scenes)
        if (frame >= scene.from && frame <= scene.to) return &scene;
    return nullptr;
}

bool hasLabel(const SymbolDef& def, const std::string& label) {
    for (const FrameLabelDef& l : def.labels)
        if (l.name == label) return true;
    return false;
}

// "on frames 3-9, 12" or empty when no child of the timeline has the name.
std::string framesHolding(const SymbolDef& def, const std::string& name) {
    // Ranges come out in the order of `children`, which need not be frame order.
    std::string out;
    for (const ChildPlacement& p : def.children) {
        if (p.name != name) continue;
        if (!out.empty()) out += ", ";
        out += p.from == p.to ? std::to_string(p.from) : std::to_string(p.from) + "-" + std::to_string(p.to);
    }
    return out;
}

bool holdsOn(const SymbolDef& def, const std::string& name, int frame) {
    for (const ChildPlacement& p : def.children)
        if (p.name == name && frame >= p.from && frame <= p.to) return true;
    return false;
}

void checkRow(const SymbolLibrary& library, const PlainClip& row, std::vector<std::string>& out) {
    const SymbolDef* def = library.find(row.symbol);
    if (!def) {
        out.push_back(row.symbol + ": a plain-clip row names a symbol the library does not hold");
        return;
    }
    if (def->kind != SymbolKind::MovieClip) {
        out.push_back(row.symbol + ": a plain-clip row names a symbol that is not a movie clip");
        return;
    }
    for (const FrameMove& move : row.moves) {
        const std::string where = row.symbol + " frame " + std::to_string(move.frame) + ": ";
        // A move outside the timeline is reported once and its target left unchecked, as the frame
        // has no scene to measure against.
        if (move.frame < 1 || move.frame > def->totalFrames) {
            out.push_back(where + move.describe() + " is scripted outside the symbol's " +
                          std::to_string(def->totalFrames) + " frames");
            continue;
        }
        const bool moves = move.kind == FrameMove::Kind::GotoAndPlay || move.kind == FrameMove::Kind::GotoAndStop;
        if (!moves) continue;
        // The label is looked up in the whole symbol and, as when the move runs, takes precedence
        // over the number.
        if (!move.label.empty()) {
            if (!hasLabel(*def, move.label)) out.push_back(where + move.describe() + " names a label the symbol lacks");
            continue;
        }
        // A numeric target is counted within the scene holding the script: on frame 15 of a scene
        // spanning 11 to 20, the limit is that scene's numFrames(), not the symbol's total.
        // Without a scene the total applies.
        const SceneDef* scene = sceneAt(*def, move.frame);
        const int count = scene ? scene->numFrames() : def->totalFrames;
        if (move.target < 1 || move.target > count)
            out.push_back(where + move.describe() + " goes past the " + std::to_string(count) + " frames it has");
    }
}

void checkClass(const SymbolLibrary& library, const SymbolRegistry& registry, const std::string& symbol,
                std::vector<std::string>& out) {
    const SymbolDef* def = library.find(symbol);
    std::shared_ptr<DisplayObject> object;
    // A constructor that throws a std::exception costs one line, and the remaining classes are
    // still checked.
    try {
        object = registry.make(symbol);
    } catch (const std::exception& e) {
        out.push_back(symbol + ": its class could not be built for the check: " + e.what());
        return;
    }
    // The cast yields null for a null object as well as for one that cannot hold children; neither
    // has slots to check.
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(object.get());
    if (!container) return;
    for (const NamedChildSlot* slot : container->namedSlots()) {
        const std::string& child = slot->slotName();
        const int frame = slot->slotFrame();
        // Frame 0 means the slot names no frame: the message leaves it out, and a child on any
        // frame will do.
        const std::string where = symbol + (frame ? " frame " + std::to_string(frame) : std::string()) + ": ";
        if (!def) {
            out.push_back(where + "the class names the child \"" + child + "\" but the library has no such symbol");
            continue;
        }
        const std::string holding = framesHolding(*def, child);
        if (holding.empty()) {
            // A slot on frame 12 whose child is placed only on 3 to 9 gets the second message,
            // with "3-9" as the hint.
            out.push_back(where + "no child \"" + child + "\" on any frame");
        } else if (frame && !holdsOn(*def, child, frame)) {
            out.push_back(where + "no child \"" + child + "\" (the timeline holds it on " + holding + ")");
        }
    }
}

}  // namespace

std::vector<std::string> RegistryCheck::problems(const std::shared_ptr<const SymbolLibrary>& library,
                                                 const std::shared_ptr<const SymbolRegistry>& registry) {
    std::vector<std::string> out;
    for (const std::string& symbol : registry->boundTwice())
        out.push_back(symbol + ": registered more than once (the last registration wins)");
    for (const auto& [symbol, row] : registry->plainClips()) checkRow(*library, row, out);
    // Must be constructed before the classes are built and stay alive through the loop, as their
    // constructors may reach the current movie. The rows above need no runtime.
    Runtime scratch(library, registry, Runtime::Options{});
    for (const std::string& symbol : registry->classSymbols()) checkClass(*library, *registry, symbol, out);
    return out;
}

bool RegistryCheck::logProblems(const std::shared_ptr<const SymbolLibrary>& library,
                                const std::shared_ptr<const SymbolRegistry>& registry) {
    const std::vector<std::string> found = problems(library, registry);
    for (const std::string& line : found) Log::error("symbol classes: " + line);
    return found.empty();
}

}  // namespace platform
