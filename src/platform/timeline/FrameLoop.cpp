/*
 * Walks display trees recursively for the three steps of a frame: entering, constructing and
 * running scripts. Clip code run during a walk may change the tree, so the loops read the child
 * list's size afresh and hold a shared reference to the child being visited. The enter and
 * construct walks report a clip's standard exceptions and go on with the rest of the tree.
 */
#include "platform/timeline/FrameLoop.h"

#include "platform/display/MovieClip.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

void enterTree(DisplayObject& object) {
    if (auto* container = object.asContainer()) {
        const auto& children = container->children();
        for (size_t i = children.size(); i-- > 0;) {
            // The list may have shrunk during the last visit: if it drops from 5 to 2 children,
            // indexes 3 and 2 are skipped and the walk resumes at 1.
            if (i >= children.size()) continue;
            enterTree(*std::shared_ptr<DisplayObject>(children[i]));
        }
    }
    if (auto* clip = object.asMovieClip()) {
        try {
            clip->advance();
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, clip->className() + " entering a frame");
        }
    }
}

void constructTree(DisplayObject& object) {
    // Building comes before the child loop so that the new children are walked in this same pass.
    if (auto* clip = object.asMovieClip(); clip && clip->hasPendingChildren()) {
        try {
            clip->constructPendingChildren();
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, clip->className() + " building its frame");
        }
    }
    if (auto* container = object.asContainer()) {
        const auto& children = container->children();
        for (size_t i = 0; i < children.size(); ++i) {
            std::shared_ptr<DisplayObject> child = children[i];
            constructTree(*child);
        }
    }
}

// Stops when a pending script is left to run or a clip's deferred goto owes
// its mini-frame, which then walks again from the top.
bool walkOn(const Runtime& rt) {
    return rt.pendingScripts() > 0 && !rt.scriptWalkInterrupted();
}

void scriptTree(DisplayObject& object, const Runtime& rt) {
    // The object's own script runs without asking `walkOn`, because both callers have just checked
    // it. The loop below asks again before each child, since this script may have ended the walk.
    if (auto* clip = object.asMovieClip(); clip && clip->scriptPending()) clip->runPendingScript();
    if (auto* container = object.asContainer()) {
        const auto& children = container->children();
        for (size_t i = 0; i < children.size() && walkOn(rt); ++i) {
            std::shared_ptr<DisplayObject> child = children[i];
            scriptTree(*child, rt);
        }
    }
}

}  // namespace

void FrameLoop::enter(const Roots& roots) {
    for (const auto& r : roots) enterTree(*r);
}

void FrameLoop::construct(const Roots& roots) {
    for (const auto& r : roots) constructTree(*r);
}

void FrameLoop::runScripts(const Roots& roots) {
    const Runtime& rt = Runtime::current();
    for (const auto& r : roots) {
        if (!walkOn(rt)) return;
        scriptTree(*r, rt);
    }
}

}  // namespace platform
