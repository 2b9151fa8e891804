#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/player/Runtime.h"

namespace platform {

class DisplayObject;
class MovieClip;
class Stage;

// Plays a movie: owns the runtime, builds the document class as the root of
// the stage and drives frames and input on the virtual clock. Hosts, tests
// and benchmarks all drive the game through it.
class Player {
public:
    struct Options {
        std::string documentClass = "MainTimeline";
        uint64_t seed = 1;
        bool strict = false;
        Environment environment;
    };

    Player(std::shared_ptr<const SymbolLibrary> library, std::shared_ptr<const SymbolRegistry> registry,
           Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Builds the root, puts it on the stage and runs the first frame.
    void start();
    bool started() const { return root_ != nullptr; }

    Runtime& runtime() { return *runtime_; }
    Stage& stage();
    MovieClip& root();
    template <class T> T& rootAs() { return dynamic_cast<T&>(root()); }

    void advanceFrames(int count = 1);
    // Runs frames until `ms` more of virtual time has passed (whole frames).
    void advanceMs(double ms);
    double nowMs() const;

    // Pointer input in stage coordinates.
    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void click(double x, double y);
    void touchBegin(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchEnd(int id, double x, double y);
    // Press and release (as touch point 0 in touch-point mode, else the
    // mouse) at the centre of the object's bounds on the stage.
    void tap(std::string_view path);
    void tap(const DisplayObject& object);

    // "root.genericPopup1.popup_cover": child names from the root (or "stage").
    DisplayObject* find(std::string_view path);
    // As find, but a missing object raises std::runtime_error naming the path.
    DisplayObject& get(std::string_view path);
    template <class T> T& get(std::string_view path) {
        T* typed = dynamic_cast<T*>(&get(path));
        if (!typed) throw std::runtime_error(std::string(path) + " has another class");
        return *typed;
    }

    // The display tree as JSON: name, class, frame, label, visible, x, y, alpha, text, children.
    nlohmann::json tree();

private:
    std::unique_ptr<Runtime> runtime_;
    Options options_;
    std::shared_ptr<MovieClip> root_;
};

}  // namespace platform
