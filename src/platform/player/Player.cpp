/*
 * Drives a runtime from outside: it builds the document class, runs frames, feeds in pointer input
 * and looks up or describes display objects. start() has to come first for root() and for paths
 * that begin at the root. Time moves only when frames are run, while input calls go straight to
 * the router and take effect at once.
 */
#include "platform/player/Player.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/player/InputRouter.h"
#include "platform/sound/TimelineSounds.h"

namespace platform {

namespace {

// Walks the tree depth first and adds fields by type: clips get frame and label (null without
// one), text fields their text, containers their children, in list order.
nlohmann::json describe(const DisplayObject& o, bool isRoot) {
    nlohmann::json j;
    j["name"] = o.name();
    j["class"] = o.className();
    if (auto* clip = dynamic_cast<const MovieClip*>(&o)) {
        j["frame"] = clip->currentFrame();
        const auto label = clip->currentLabel();
        j["label"] = label ? nlohmann::json(*label) : nlohmann::json(nullptr);
        if (isRoot) j["scene"] = clip->currentScene().name;
    }
    j["visible"] = o.visible();
    j["x"] = o.x();
    j["y"] = o.y();
    j["alpha"] = o.alpha();
    if (auto* text = dynamic_cast<const TextField*>(&o)) j["text"] = text->text();
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& child : c->children()) children.push_back(describe(*child, false));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

// runtime_ has to be initialized before options_, since it reads the options that options_ then
// moves from; the order of declaration in the class decides this.
Player::Player(std::shared_ptr<const SymbolLibrary> library, std::shared_ptr<const SymbolRegistry> registry,
               Options options)
    : runtime_(std::make_unique<Runtime>(std::move(library), std::move(registry),
                                         Runtime::Options{options.seed, options.strict, options.environment})),
      options_(std::move(options)) {
    TimelineSounds::install(*runtime_);
}

Player::~Player() {
    // The root is released while the runtime still exists, in case this is its last reference.
    root_.reset();
    runtime_.reset();
}

// A second call does nothing once the root exists.
void Player::start() {
    if (root_) return;
    // The document class is built on the stage: its frame-1 children reach
    // the stage as they are built.
    auto object = runtime_->stage().constructChild(options_.documentClass, "root1");
    root_ = std::dynamic_pointer_cast<MovieClip>(object);
    if (!root_) throw std::runtime_error("document class " + options_.documentClass + " is not a movie clip");
    runtime_->runFirstFrame();
}

Stage& Player::stage() {
    return runtime_->stage();
}

MovieClip& Player::root() {
    if (!root_) throw std::logic_error("the player has not started");
    return *root_;
}

void Player::advanceFrames(int count) {
    for (int i = 0; i < count; ++i) runtime_->runFrame();
}

// Runs whole frames, so the clock may pass the target. If a frame took 40 ms, asking for 100 would
// run three and end at 120; zero or less runs none.
void Player::advanceMs(double ms) {
    const double target = runtime_->clock().nowMs() + ms;
    while (runtime_->clock().nowMs() < target) runtime_->runFrame();
}

double Player::nowMs() const {
    return runtime_->clock().nowMs();
}

void Player::mouseMove(double x, double y) { runtime_->input().mouseMove(x, y); }
void Player::mouseDown(double x, double y) { runtime_->input().mouseDown(x, y); }
void Player::mouseUp(double x, double y) { runtime_->input().mouseUp(x, y); }
void Player::touchBegin(int id, double x, double y) { runtime_->input().touchBegin(id, x, y); }
void Player::touchMove(int id, double x, double y) { runtime_->input().touchMove(id, x, y); }
void Player::touchEnd(int id, double x, double y) { runtime_->input().touchEnd(id, x, y); }

void Player::click(double x, double y) {
    mouseDown(x, y);
    mouseUp(x, y);
}

// Presses and releases at the centre of the object's bounds: x = 10 and width 40 give 30. The
// normal picking applies, so whatever lies on top at that point receives the input, not
// necessarily this object.
void Player::tap(const DisplayObject& object) {
    const Rectangle b = object.getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // In touch-point mode a touch is sent, as it yields the mouse events as well when it is the
    // primary one.
    if (runtime_->input().inputMode() == InputRouter::TOUCH_POINT) {
        touchBegin(0, x, y);
        touchEnd(0, x, y);
    } else {
        click(x, y);
    }
}

void Player::tap(std::string_view path) {
    tap(get(path));
}

// Follows a dotted path such as "root.menu.play": the first part must be root or stage, and each
// further part names a child of the object before it. Null if a part is not found or its parent is
// no container. A child whose name contains a dot cannot be reached.
DisplayObject* Player::find(std::string_view path) {
    DisplayObject* current = nullptr;
    size_t start = 0;
    bool first = true;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        const std::string_view part = path.substr(start, dot - start);
        if (first) {
            if (part == "root") current = root_.get();
            else if (part == "stage") current = &stage();
            else return nullptr;
            first = false;
        } else {
            auto* container = dynamic_cast<DisplayObjectContainer*>(current);
            current = container ? container->getChildByName(part) : nullptr;
        }
        if (!current) return nullptr;
        start = dot + 1;
        if (dot == path.size()) break;
    }
    return current;
}

// For callers that need the object to exist: a failed lookup throws with the path in the message.
DisplayObject& Player::get(std::string_view path) {
    DisplayObject* o = find(path);
    if (!o) throw std::runtime_error("no display object at " + std::string(path));
    return *o;
}

nlohmann::json Player::tree() {
    // Starts at the root once it exists, which adds its scene name; before start(), or with an
    // empty stage, the stage itself is described.
    return describe(stage(), false)["children"].empty() || !root_ ? describe(stage(), false) : describe(*root_, true);
}

}  // namespace platform
