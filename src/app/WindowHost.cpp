/*
 * Plays the movie in an SDL window. run() builds the player and the host, opens the window,
 * launches the movie, lets a script play first if there is one, then stays in loop(). Each turn of
 * loop() handles events, plays the frames that are due and calls show(), which uploads the changed
 * pixels to one streaming texture and presents it. dirty_ asks for a show(); exposed_ makes show()
 * present even when no pixel changed. open() has to come before loop() and show(), because it
 * makes the SDL objects they use.
 */
#include "app/WindowHost.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <ostream>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/FilmFrame.h"
#include "app/FramePacer.h"
#include "app/GameFactory.h"
#include "app/HostError.h"
#include "app/ScriptRunner.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlCalls.h"

namespace platform {

namespace {

// The largest window side taken from the settings, in pixels.
constexpr int kLargestWindowSide = 16384;

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Read from the steady clock, so a change of the system time cannot bend a measured duration or a
// frame's due time.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

NativeApplication& application(Player& player) {
    return player.runtime().service<NativeApplication>();
}

}  // namespace

std::string WindowHost::noDisplayMessage(const std::string& reason) {
    return "longshot: no display to open the window on (" + reason +
           "); use --headless to play without a window, or run the window under a virtual display: "
           "xvfb-run -a longshot";
}

// Returns the process exit code. A HostError brings its own code and any other standard exception
// gives kFailed; both are written to err.
int WindowHost::run(const CommandLine& commandLine, const GameFactory& factory, std::ostream& err, Hooks hooks) {
    // An explicit SDL_VIDEODRIVER (offscreen, dummy, …) needs no display server.
    if (!envSet("SDL_VIDEODRIVER") && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        err << noDisplayMessage("DISPLAY and WAYLAND_DISPLAY are not set") << '\n';
        return HostError::kUsage;
    }
    // Copied because the handlers below run when the host, and the hooks moved into it, are
    // already gone.
    const auto showInstead = hooks.showMessage;  // `hooks` goes to the host
    try {
        // A bad script stops the run before the window opens.
        std::vector<ScriptRunner::Command> commands;
        if (commandLine.scriptFile) commands = ScriptRunner::load(*commandLine.scriptFile);

        // The data folder is held before the movie reads any of it, until the player is gone.
        Environment environment = factory.environment(commandLine);
        // Locals go in reverse order, so the lock, declared before the player and the host, is let
        // go after them. It also reads dataDir before environment is moved away.
        const DataFolderLock dataFolder = GameFactory::holdDataFolder(environment.dataDir);
        std::unique_ptr<Player> player =
            factory.makePlayer(commandLine, std::random_device{}(), std::move(environment));
        WindowHost host(commandLine, std::move(player), std::move(hooks));
        // The script plays on the virtual clock before the window takes over
        // (to start in a given screen, e.g. a mission with --dev).
        std::unique_ptr<ScriptRunner> prelude;
        if (commandLine.scriptFile) {
            // A strict runner takes over the single strictFailure slot that the host's constructor
            // has just filled. Until the reset below, errors are therefore recorded in prelude and
            // its checkErrors() is the one to ask.
            prelude = std::make_unique<ScriptRunner>(host.player(), commandLine.platform != CommandLine::Platform::Desktop,
                                                     commandLine.strict, *commandLine.scriptFile);
            prelude->setShownFrame([&host] { host.playShownFrame(); });
        }
        host.open();
        GameFactory::launch(host.player(), commandLine);
        if (prelude) {
            prelude->checkErrors("start");
            const ScriptRunner::End end = prelude->run(commands);
            if (end == ScriptRunner::End::ExitRequested) return prelude->exitCode();
            // The script's quit ends like a closed window: the movie is deactivated first, and an
            // error it raises in doing so still counts.
            if (end == ScriptRunner::End::Quit) {
                application(host.player()).deactivate();
                prelude->checkErrors("closing");
                return 0;
            }
            // The order matters: the runner's destructor empties the strictFailure slot, so the
            // host may put its own hook back only afterwards. The other way round, strict mode
            // would record nothing during loop().
            prelude.reset();
            host.watchErrors();
        }
        // Without a script, this is where an error during launch comes out.
        host.checkErrors("start");
        const int code = host.loop();
        if (commandLine.frameStats) host.frameStats().print(std::cout);
        return code;
    } catch (const HostError& e) {
        err << e.what() << '\n';
        // A game started from the desktop has no terminal to show stderr.
        if (e.exitCode() == HostError::kFolderInUse) showMessage(e.what(), showInstead);
        return e.exitCode();
    } catch (const std::exception& e) {
        err << "longshot: " << e.what() << '\n';
        return HostError::kFailed;
    }
}

// Rewords a command-line message for a dialog: "longshot: no file" becomes "No file". The 10 is
// the length of the prefix.
void WindowHost::showMessage(const std::string& hostError, const std::function<void(const std::string&)>& show) {
    std::string text = hostError;
    if (text.starts_with("longshot: ")) text.erase(0, 10);
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (show) {
        show(text);
        return;
    }
    std::string why;
    // When SDL cannot be loaded there is no dialog; run() has already written the message to err.
    if (const SdlCalls* sdl = SdlCalls::load(why))
        sdl->ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Longshot", text.c_str(), nullptr);
}

WindowHost::WindowHost(const CommandLine& commandLine, std::unique_ptr<Player> player, Hooks hooks)
    : commandLine_(commandLine),
      player_(std::move(player)),
      hooks_(std::move(hooks)),
      pointer_(*player_, commandLine.platform != CommandLine::Platform::Desktop),
      overlay_(*player_),
      renderer_(std::make_unique<Renderer>()),
      frameStats_(commandLine.frameStats) {
    // Opened here, ahead of open(), so a log that cannot be written stops the run before a window
    // appears.
    if (commandLine.frameLog) {
        frameLog_.open(*commandLine.frameLog, std::ios::trunc);
        if (!frameLog_) throw HostError(HostError::kUsage, "longshot: cannot write the frame log " + *commandLine.frameLog);
    }
    renderer_->setDeferredPictures(true);
    watchErrors();
}

// Called by the constructor, and again by run() once a script's runner has given the hook back.
void WindowHost::watchErrors() {
    if (commandLine_.strict) {
        player_->runtime().strictFailure = [this](const std::string& line) {
            if (!firstError_) firstError_ = line;
        };
    }
}

WindowHost::~WindowHost() {
    // The movie goes first: its sound may hold SDL's audio.
    if (player_) player_->runtime().strictFailure = nullptr;
    player_.reset();
    renderer_.reset();
    if (overlayFrame_) cairo_surface_destroy(overlayFrame_);
    // Null when open() was never reached or SDL could not be loaded; there is then nothing of
    // SDL's to free.
    if (!sdl_) return;
    // A texture belongs to its renderer and a renderer to its window, so they go in that order.
    if (texture_) sdl_->DestroyTexture(texture_);
    if (sdlRenderer_) sdl_->DestroyRenderer(sdlRenderer_);
    if (window_) sdl_->DestroyWindow(window_);
    if (videoStarted_) {
        sdl_->QuitSubSystem(SDL_INIT_VIDEO);
        // WasInit(0) gives the set of subsystems still running. SDL is shut down whole only when
        // none is left, so that other users, such as audio, keep theirs.
        if (sdl_->WasInit(0) == 0) sdl_->Quit();
    }
}

// Each step that fails throws, and the destructor frees what was made up to then.
void WindowHost::open() {
    std::string why;
    sdl_ = SdlCalls::load(why);
    if (!sdl_) throw HostError(HostError::kFailed, "longshot: cannot open the window without SDL 2 (" + why + ")");
    // SDL reads the scale quality when a texture is created, so the hint has to be set before
    // that. The second hint lets the click that focuses the window reach the movie as well.
    sdl_->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_->SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw HostError(HostError::kUsage, noDisplayMessage(sdl_->GetError()));
    videoStarted_ = true;

    const Settings& settings = player_->runtime().settings();
    // A missing key gives the stage's own size; a stored one is read with the limits 1 to 16384.
    // The window is then at least 160 by 90, so a stored width of 10 opens at 160.
    auto size = [&settings](const char* key, int fallback) {
        return settings.has(key) ? settings.getInt(key, fallback, 1, kLargestWindowSide) : fallback;
    };
    const int width = size("window.width", Stage::kWidth), height = size("window.height", Stage::kHeight);
    window_ = sdl_->CreateWindow("Longshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 160),
                               std::max(height, 90), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw HostError(HostError::kUsage, noDisplayMessage(sdl_->GetError()));
    sdlRenderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Not every system offers vsync, so the second try takes any renderer.
    if (!sdlRenderer_) sdlRenderer_ = sdl_->CreateRenderer(window_, -1, 0);
    if (!sdlRenderer_)
        throw HostError(HostError::kFailed, std::string("longshot: cannot draw into the window: ") + sdl_->GetError());
    // SDL scales the stage to the window, keeps its proportions and converts mouse positions back,
    // so handle() can pass event coordinates on as stage coordinates.
    sdl_->RenderSetLogicalSize(sdlRenderer_, Stage::kWidth, Stage::kHeight);
    // This format has the same 32-bit layout as cairo's ARGB32, so show() can upload rows without
    // converting them.
    texture_ = sdl_->CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Stage::kWidth,
                                 Stage::kHeight);
    if (!texture_)
        throw HostError(HostError::kFailed, std::string("longshot: cannot make the frame texture: ") + sdl_->GetError());
    sdl_->SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

void WindowHost::checkErrors(const std::string& where) {
    if (firstError_)
        throw HostError(HostError::kUncaughtError, "longshot: uncaught error (" + where + "): " + *firstError_);
}

// Goes through the event queue, so that the end of --run-ms takes the same way out as a user
// closing the window. closePushed_ keeps it to one event.
void WindowHost::requestClose() {
    if (closePushed_) return;
    closePushed_ = true;
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    sdl_->PushEvent(&quit);
}

int WindowHost::loop() {
    NativeApplication& app = application(*player_);
    FramePacer pacer;
    uint64_t last = sdl_->GetTicks64();
    const double startMs = player_->nowMs();  // --run-ms counts from here, after any script
    for (;;) {
        // Taken before the events, so handling input counts as part of the frame's work.
        const double workStart = wallMs();
        const double cpuStart = FrameStats::threadCpuMs();
        SDL_Event event;
        while (sdl_->PollEvent(&event)) handle(event);
        if (closeRequested_) {
            app.deactivate();
            checkErrors("closing");
            return 0;
        }

        const uint64_t now = sdl_->GetTicks64();
        // Turns the time since the last turn into whole frames: none when it is too early, several
        // after a delay. Several frames then share one show().
        const int frames = pacer.advance(double(now - last));
        last = now;
        for (int i = 0; i < frames; ++i) {
            player_->advanceFrames(1);
            checkErrors("while running");
            if (app.exitRequested()) return app.exitCode();
            if (commandLine_.runMs && player_->nowMs() - startMs >= *commandLine_.runMs) {
                requestClose();
                // Leaves out the frames still due; the pushed event ends the loop on the next
                // turn.
                break;
            }
        }
        if (frames > 0) dirty_ = true;

        if (dirty_) {
            show();
            dirty_ = false;
        }
        if (frames > 0) addFrameStats(workStart, cpuStart);
        if (!dirty_ && frames == 0) {
            // A null event leaves whatever arrives in the queue for PollEvent. The minimum of 1
            // matters because the cast cuts 0.6 ms to 0, and the loop would spin.
            sdl_->WaitEventTimeout(nullptr, std::max(1, int(pacer.msUntilNextFrame())));
        }
    }
}

void WindowHost::playShownFrame() {
    // One frame each frame time; a slow frame is not made up for, so every
    // frame of the script is drawn and counted.
    const double now = wallMs();
    if (shownFrameDue_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(shownFrameDue_ - now));
    const double workStart = wallMs();
    const double cpuStart = FrameStats::threadCpuMs();
    // A late frame moves the schedule on: due at 100 but started at 130, the next is due one frame
    // after 130, not after 100.
    shownFrameDue_ = std::max(shownFrameDue_, workStart) + FramePacer::kFrameMs;
    // A close seen here only sets closeRequested_, which loop() looks at once the script is over.
    SDL_Event event;
    while (sdl_->PollEvent(&event)) handle(event);
    // Errors and exit requests are not tested here; the ScriptRunner that called does so right
    // after.
    player_->advanceFrames(1);
    show();
    addFrameStats(workStart, cpuStart);
}

// Does nothing unless statistics or a frame log were asked for, which also saves looking up the
// film on each frame.
void WindowHost::addFrameStats(double workStart, double cpuStart) {
    if (!commandLine_.frameStats && !frameLog_.is_open()) return;
    const double workEnd = wallMs(), cpuMs = FrameStats::threadCpuMs() - cpuStart;
    const FrameStats::Shown shown = FilmFrame::of(*player_);
    frameStats_.add(workStart, workEnd, cpuMs, shown);
    // "cutscene 501 12.34 15.02": the film ("-": none), its frame, main-thread CPU ms, work ms.
    if (frameLog_.is_open()) {
        char line[96];
        // Only numbers go through the fixed buffer; the film's name is streamed by itself, so its
        // length does not matter here.
        std::snprintf(line, sizeof line, " %d %.2f %.2f\n", shown.frame, cpuMs, workEnd - workStart);
        frameLog_ << (shown.film ? shown.film : "-") << line;
    }
}

void WindowHost::handle(const SDL_Event& event) {
    NativeApplication& app = application(*player_);
    switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: app.deactivate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: app.activate(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window lost its picture while the stage may be unchanged. dirty_ gets show()
            // called and exposed_ makes it present.
            dirty_ = true;
            exposed_ = true;
            break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:  // the texture's pixels may be gone: upload a whole frame
        damage_.forget();
        dirty_ = true;
        exposed_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // While the overlay is up it takes the press and the movie never sees it. No frame need
        // have been played, so dirty_ asks for the redraw.
        if (overlay_.active()) {
            overlay_.press(event.button.x, event.button.y);
            dirty_ = true;
        } else {
            pointer_.press(event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // Sent whether or not the overlay is up. Pointer ignores a release without a press, so a
        // click the overlay took does not reach the movie as a stray mouse-up.
        if (event.button.button == SDL_BUTTON_LEFT) pointer_.release(event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Under the overlay only a drag begun before it came up goes on; plain hovering is held
        // back.
        if (!overlay_.active() || pointer_.pressed()) pointer_.move(event.motion.x, event.motion.y);
        break;
    default: break;
    }
}

void WindowHost::show() {
    // Only what changed on the stage is drawn again.
    const std::vector<DamageTracker::Box>& redrawn = renderer_->renderChanges(player_->stage());
    cairo_surface_t* frame = renderer_->surface();
    const bool overlay = overlay_.update();
    if (overlay) {
        // The overlay goes on a copy: the renderer's own picture stays the stage's.
        if (!overlayFrame_)
            overlayFrame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::kWidth, Stage::kHeight);
        cairo_t* cr = cairo_create(overlayFrame_);
        cairo_set_source_surface(cr, frame, 0, 0);
        // SOURCE overwrites the whole copy, alpha included, so nothing of the last overlay is
        // left. OVER then blends the new one on top.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        overlay_.draw(cr);
        cairo_destroy(cr);
        frame = overlayFrame_;
    }
    // cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(frame);
    const uint8_t* pixels = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    // Only the rectangles that changed go to the texture; an unchanged frame is
    // not presented again unless the window needs repainting. The pixels are
    // compared where the stage was redrawn, or everywhere while the overlay
    // is up or has just gone.
    std::vector<FrameDamage::Band> bands;
    // The overlay's pixels can lie outside the redrawn boxes, so while it is up, and once more
    // after it goes, the whole frame is compared. The same holds when there is no earlier frame to
    // compare with.
    if (overlay || overlayShown_ || !damage_.holdsFrame()) {
        if (const std::optional<FrameDamage::Band> band = damage_.update(pixels, stride, Stage::kHeight))
            bands.push_back(*band);
    } else if (!redrawn.empty()) {
        std::vector<FrameDamage::Band> areas;
        areas.reserve(redrawn.size());
        // Boxes hold edges and bands hold sizes: top 10 and bottom 30 become 20 rows from row 10.
        for (const DamageTracker::Box& b : redrawn) areas.push_back({b.top, b.bottom - b.top, b.left, b.right - b.left});
        bands = damage_.updateWithin(pixels, stride, Stage::kHeight, areas);
    }
    // Set only after the test above, which needs the previous frame's value.
    overlayShown_ = overlay;
    // Nothing to upload and nothing to repaint: the frame is neither counted nor reported to the
    // hook.
    if (bands.empty() && !exposed_) return;
    exposed_ = false;
    for (const FrameDamage::Band& band : bands) {
        const SDL_Rect changed{band.left, band.top, band.columns, band.rows};
        // The address of the band's first pixel, at 4 bytes each: with a stride of 4000, top 2 and
        // left 5 give 8000 + 20 = 8020.
        sdl_->UpdateTexture(texture_, &changed, pixels + size_t(band.top) * size_t(stride) + 4 * size_t(band.left),
                            stride);
    }
    // Black also fills the bars beside the stage when the window has other proportions.
    sdl_->SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    sdl_->RenderClear(sdlRenderer_);
    sdl_->RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
    ++framesShown_;
    // Called before the present, because the drawn picture can no longer be relied on for reading
    // back afterwards.
    if (hooks_.frameDrawn) hooks_.frameDrawn(*this);
    sdl_->RenderPresent(sdlRenderer_);
}

// Reads what was drawn into the window, overlay included. A failed read gives 0, the same as a
// fully transparent black pixel.
uint32_t WindowHost::windowPixel(int x, int y) const {
    uint32_t pixel = 0;
    const SDL_Rect rect{x, y, 1, 1};
    if (sdl_->RenderReadPixels(sdlRenderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0) return 0;
    return pixel;
}

// Reads the renderer's own picture, which never has the overlay on it.
uint32_t WindowHost::stagePixel(int x, int y) const {
    return renderer_->pixel(x, y);
}

// In real pixels, which can be more than the window's nominal size on a high-DPI display.
void WindowHost::outputSize(int& width, int& height) const {
    sdl_->GetRendererOutputSize(sdlRenderer_, &width, &height);
}

}  // namespace platform
