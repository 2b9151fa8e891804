#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameDamage.h"
#include "app/FrameStats.h"
#include "app/HostOverlay.h"
#include "app/Pointer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class CommandLine;
class GameFactory;
class Player;
class Renderer;
struct SdlCalls;

// Plays the movie in an SDL window: 1136 × 640 letterboxed into a resizable
// window, 50 frames per second from wall time (see FramePacer). The mouse is touch point 0 on
// iOS and Android and the mouse on the desktop. Focus and minimising
// deactivate and activate the application; closing the window deactivates
// it and exits 0. --script FILE plays first, on the virtual clock, before the
// window takes over; --run-ms N closes the window after N ms of the movie
// (after the script); --frame-stats prints the frames' work and interval
// figures at exit, and --frame-log FILE writes each frame's to FILE. Each
// frame only what changed on the stage is drawn again
// (Renderer::renderChanges) and only the changed rectangles are uploaded; an
// unchanged frame is not presented.
class WindowHost {
public:
    struct Hooks {
        // Each time a frame is drawn, just before it is shown.
        std::function<void(WindowHost&)> frameDrawn;
        // In place of the message box that says why the game cannot start.
        std::function<void(const std::string&)> showMessage;
    };

    // Returns the exit code; failures are printed to `err`.
    static int run(const CommandLine& commandLine, const GameFactory& factory, std::ostream& err,
                   Hooks hooks = {});
    // Why no window can be opened without a display, naming the ways out.
    static std::string noDisplayMessage(const std::string& reason);

    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Player& player() { return *player_; }
    int framesShown() const { return framesShown_; }
    const FrameStats& frameStats() const { return frameStats_; }
    // As the close button: the host deactivates the application and exits 0.
    void requestClose();
    // The colour (0xAARRGGBB) the window shows at a pixel of its drawing area.
    uint32_t windowPixel(int x, int y) const;
    // The colour of the stage picture at stage coordinates.
    uint32_t stagePixel(int x, int y) const;
    void outputSize(int& width, int& height) const;

private:
    WindowHost(const CommandLine& commandLine, std::unique_ptr<Player> player, Hooks hooks);

    // Says why the game cannot start in a message box, or through `show`.
    static void showMessage(const std::string& hostError, const std::function<void(const std::string&)>& show);

    void open();
    int loop();
    void handle(const SDL_Event& event);
    void show();
    // A frame of a script past `show`: played at its time, drawn and shown.
    void playShownFrame();
    // The frame that started at `workStart` (wall) and `cpuStart` (thread CPU), ending now.
    void addFrameStats(double workStart, double cpuStart);
    void checkErrors(const std::string& where);
    // With --strict, the movie's first uncaught error is kept for checkErrors.
    void watchErrors();

    const CommandLine& commandLine_;
    std::unique_ptr<Player> player_;
    Hooks hooks_;
    Pointer pointer_;
    HostOverlay overlay_;
    std::unique_ptr<Renderer> renderer_;
    cairo_surface_t* overlayFrame_ = nullptr;
    const SdlCalls* sdl_ = nullptr;  // opened by `open`
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    bool closePushed_ = false;
    bool dirty_ = true;
    int framesShown_ = 0;
    FrameDamage damage_;
    bool exposed_ = true;  // the window must be presented even if the frame did not change
    bool overlayShown_ = false;  // the last frame shown had the overlay on it
    FrameStats frameStats_;
    std::ofstream frameLog_;  // open with --frame-log
    double shownFrameDue_ = 0;  // wall ms at which the next shown script frame is due
    std::optional<std::string> firstError_;
};

}  // namespace platform
