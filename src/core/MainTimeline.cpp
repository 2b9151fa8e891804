// The main timeline's construction: its frame scripts, and how any code of
// the running movie reaches it as the root.
#include "core/MainTimeline.h"

#include "classes/DealerHandler.h"
#include "classes/IronSourceHandler.h"
#include "classes/PerformanceHub.h"
#include "classes/WeaponHandler.h"
#include "platform/device/Trace.h"
#include "platform/events/ScriptError.h"
#include "platform/ext/haptics/FeedbackGenerator.h"
#include "platform/net/URLLoader.h"
#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"

namespace longshot {

namespace {

// Which object is the main timeline of a movie.
struct MainTimelineSlot {
    explicit MainTimelineSlot(platform::Runtime&) {}
    // A plain pointer that owns nothing; the timeline's destructor clears it so that root() can't
    // return a destroyed object.
    MainTimeline* main = nullptr;
};

}  // namespace

MainTimeline::MainTimeline() {
    // Registered first, so root() already works for code that runs later in construction. A second
    // timeline in the same runtime replaces the first.
    platform::Runtime::current().service<MainTimelineSlot>().main = this;
    // The arguments are pairs of a zero-based frame index and its script, so index 20 goes with
    // frame21. Index 48 has no script.
    addFrameScript(20, &MainTimeline::frame21, 30, &MainTimeline::frame31, 31, &MainTimeline::frame32,
                   41, &MainTimeline::frame42, 42, &MainTimeline::frame43, 43, &MainTimeline::frame44,
                   44, &MainTimeline::frame45, 45, &MainTimeline::frame46, 46, &MainTimeline::frame47,
                   47, &MainTimeline::frame48, 49, &MainTimeline::frame50, 50, &MainTimeline::frame51,
                   51, &MainTimeline::frame52, 52, &MainTimeline::frame53, 53, &MainTimeline::frame54,
                   54, &MainTimeline::frame55, 55, &MainTimeline::frame56);
}

MainTimeline::~MainTimeline() {
    // The runtime may already be gone during shutdown, and current() is not used here for that
    // reason.
    if (auto* runtime = platform::Runtime::currentOrNull()) {
        auto& slot = runtime->service<MainTimelineSlot>();
        // Clears the slot only if it is still ours, so a newer timeline stays registered.
        if (slot.main == this) slot.main = nullptr;
    }
}

MainTimeline& MainTimeline::root() {
    MainTimeline* main = platform::Runtime::current().service<MainTimelineSlot>().main;
    if (!main) throw platform::ScriptError::nullReference("root");
    return *main;
}

void MainTimeline::log(const std::string& message) {
    // The latest message is kept even outside devMode; only the trace output depends on that flag.
    errorTag = message;
    if (devMode) platform::trace(message);
}

}  // namespace longshot
